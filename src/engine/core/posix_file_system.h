// The machine's files through POSIX calls. Each operation is made of steps (open, write, sync, rename,
// ...), and each step asks `InjectedError` first, so that a test subclass can fail any one of them
// exactly where a real disk could.
#pragma once

#include "engine/core/file_system.h"

/// The kinds of step that file operations are made of.
enum class FileStep { Open, Read, Create, Write, Sync, Rename, SyncFolder, Stat, CreateFolder, List, Delete };

class PosixFileSystem : public FileSystem {
public:
    Result<Bytes> Read(const Path& file) override;
    Status Write(const Path& file, std::span<const uint8_t> bytes) override;
    Status CreateNew(const Path& file, std::span<const uint8_t> bytes) override;
    Result<bool> Exists(const Path& path) override;
    Status CreateDirectories(const Path& folder) override;
    Result<std::vector<Path>> List(const Path& folder) override;
    Status Move(const Path& from, const Path& to) override;
    Status Replace(const Path& from, const Path& to) override;
    Status Delete(const Path& path) override;
    Result<uint64_t> Size(const Path& file) override;

protected:
    /// The error number (errno) that `step` on `path` fails with instead of being done, or 0 to do it.
    virtual int InjectedError(FileStep step, const Path& path);

private:
    /// Does the step unless a failure is injected; the error number, or 0 on success.
    template <typename Call>
    int Step(FileStep step, const Path& path, Call call);
    Status WriteTemporary(int descriptor, const Path& file, std::span<const uint8_t> bytes);
    Status SyncFolderOf(const Path& path);
};
