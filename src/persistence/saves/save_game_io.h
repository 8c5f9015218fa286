// The file layer of a shift save. One file holds a fixed header (magic "QZRX", version, save time),
// a summary that the slot list shows without reading further, the summary's name, and then the body.
// A write commits a whole new file beside the old one and swaps it in, so that whatever happens to
// the process or the disk the slot holds the whole old file or the whole new one. Reading answers
// plainly that a file cannot be read when it is damaged, foreign, truncated or oversized.
#pragma once

#include "engine/core/file_system.h"
#include "engine/core/result.h"
#include "persistence/saves/byte_reader.h"
#include "persistence/saves/byte_writer.h"
#include "persistence/saves/save_snapshot.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

/// What the start of a save file says, for the slot list.
struct SaveHeader {
    int32_t version = 0;
    int64_t utcTicks = 0;     ///< Date-time word of the save.
    bool hasSummary = false;  ///< Versions 23 and later carry one.
    SaveSummary summary;
};

class SaveGameIO {
public:
    using Path = FileSystem::Path;

    static constexpr int32_t Magic = 0x58525A51;  ///< "QZRX" as stored.
    static constexpr int32_t Version = 43;        ///< Written, and the only version restored.
    static constexpr int32_t OldestVersion = 1;
    static constexpr size_t V43NameOffset = 47;        ///< Where a version-43 summary name begins.
    static constexpr uint64_t MaxFileBytes = 1 << 28;  ///< Largest file that is read: 256 MiB.

    /// Magic, version, time and whatever summary the version carries (1 to 43).
    static Result<SaveHeader> TryReadHeader(FileSystem& files, const Path& file);
    /// A whole version-43 file, which must end exactly where its body ends.
    static Result<SaveSnapshot> TryRead(FileSystem& files, const Path& file);
    /// Commits a version-43 file of `snapshot`, after `SaveLimits::Check` and `CheckCarveData`: the game
    /// writes no file that it would refuse to load. On failure the old file is untouched.
    static Status Write(FileSystem& files, const Path& file, const SaveSnapshot& snapshot);
    /// Commits the version-43 file again with a new summary name; prefix and body stay byte for byte.
    static Status TryRename(FileSystem& files, const Path& file, std::string_view name);

    /// The bytes of a version-43 file, without the checks of `Write`.
    static Result<Bytes> Encode(const SaveSnapshot& snapshot);
    /// `repaired` is set when a value read differs from its bytes (see `ByteReader::NoteRepair`).
    static Result<SaveSnapshot> Decode(std::span<const uint8_t> file, bool* repaired = nullptr);
    static Result<SaveHeader> DecodeHeader(std::span<const uint8_t> file);

private:
    static Result<Bytes> OpenRead(FileSystem& files, const Path& file);
    static int32_t ReadVersion(ByteReader& reader);
    static SaveSummary ReadSummary(ByteReader& reader, int32_t version);
    static void WriteSummary(ByteWriter& writer, const SaveSummary& summary);
    /// Under the process-wide commit lock: makes the content, writes it to a fresh temporary file beside
    /// `file`, synced, and renames it over `file`; the temporary file is gone afterwards on every path.
    static Status Commit(FileSystem& files, const Path& file, const std::function<Result<Bytes>()>& content);
};
