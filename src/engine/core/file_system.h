// The one way the program touches files. `FileSystem` is an interface so that a test can put a faulty
// one in its place and make any operation fail; `FileSystem::Disk()` is the machine's own files. Every
// failure comes back as a `Result` with a message that names the file, never as a crash or exception.
#pragma once

#include "engine/core/result.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;

/// The bytes of a text, for writing it.
inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    /// The machine's own files.
    static FileSystem& Disk();

    /// The whole file.
    virtual Result<Bytes> Read(const Path& file) = 0;
    /// Puts `bytes` at `file` so that, after a failure or a crash at any moment, `file` holds either
    /// the whole old contents (or nothing, if there was none) or the whole new ones. The folder must
    /// exist. A failure after the new contents are in place still reports failure: they may not
    /// survive a power cut.
    virtual Status Write(const Path& file, std::span<const uint8_t> bytes) = 0;
    /// Makes a new file, readable and writable by its owner alone, holding `bytes` synced through to the
    /// device; fails without touching it when `file` already exists, and leaves no file after any other
    /// failure. Nothing is renamed and the folder is not synced: the new file is a step on the way, such
    /// as the temporary file that a `Replace` then puts in place.
    virtual Status CreateNew(const Path& file, std::span<const uint8_t> bytes) = 0;
    virtual Result<bool> Exists(const Path& path) = 0;
    /// Makes the folder and any missing parents; a folder that is already there is no failure.
    virtual Status CreateDirectories(const Path& folder) = 0;
    /// The names of the files and folders in `folder`, sorted.
    virtual Result<std::vector<Path>> List(const Path& folder) = 0;
    /// Renames a file or folder; fails rather than overwrite an existing `to`.
    virtual Status Move(const Path& from, const Path& to) = 0;
    /// Renames file `from` over `to` in one step, whether or not `to` exists; no backup is kept.
    virtual Status Replace(const Path& from, const Path& to) = 0;
    /// Deletes a file or an empty folder; one that is not there is no failure.
    virtual Status Delete(const Path& path) = 0;
    /// A file's size in bytes.
    virtual Result<uint64_t> Size(const Path& file) = 0;
};
