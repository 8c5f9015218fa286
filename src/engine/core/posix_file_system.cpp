/*
 * Carries out file operations as a series of steps, each a small callable that returns 0 or an
 * errno value. Every callable goes through Step, which first asks InjectedError and skips the real
 * call when that gives an error. Operations turn the first failing step into a Failure with a
 * readable message. Those that write contents sync the file before it counts as written, and those
 * that rename then sync the folders they changed, so the order of steps is what keeps a file whole
 * across a crash.
 */
#include "engine/core/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include <fmt/format.h>

namespace {
using Path = FileSystem::Path;

// Takes the error number as an argument because errno may have changed by the time the message is
// built.
Failure Fail(std::string_view verb, const Path& path, int error) {
    return Failure{fmt::format("cannot {} {}: {}", verb, path.string(), std::strerror(error))};
}

// A bare name such as "a.txt" has an empty parent, which cannot be opened for syncing; "." stands
// for it.
Path FolderOf(const Path& path) {
    Path parent = path.parent_path();
    return parent.empty() ? Path(".") : parent;
}

int ReadAll(int descriptor, Bytes& bytes) {
    constexpr size_t Chunk = 64 * 1024;
    struct stat info {};
    // The size only saves reallocations. The loop below still reads to the end, since a file can
    // grow meanwhile or report a size of 0.
    if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode)) bytes.reserve(static_cast<size_t>(info.st_size));
    for (;;) {
        const size_t used = bytes.size();
        // Grows by a whole chunk, then trims to what arrived: from 0 bytes to 65536, and back to
        // 100 if the read gives 100. The next read gives 0 and ends the loop.
        bytes.resize(used + Chunk);
        const ssize_t count = ::read(descriptor, bytes.data() + used, Chunk);
        // A failed read returns -1, which counts as 0 here so that the trim restores the old size.
        bytes.resize(used + static_cast<size_t>(std::max<ssize_t>(count, 0)));
        if (count == 0) return 0;
        // A read interrupted by a signal is tried again.
        if (count < 0 && errno != EINTR) return errno;
    }
}

int WriteAll(int descriptor, std::span<const uint8_t> bytes) {
    // One write may take only part of the bytes, for instance 4096 of 10000, so the span shrinks
    // to the rest until it is empty. An empty input makes no call.
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno;
        bytes = bytes.subspan(static_cast<size_t>(count));
    }
    return 0;
}

int StatOf(const Path& path, struct stat& info) { return ::stat(path.c_str(), &info) == 0 ? 0 : errno; }
}  // namespace

FileSystem& FileSystem::Disk() {
    static PosixFileSystem disk;
    return disk;
}

int PosixFileSystem::InjectedError(FileStep, const Path&) { return 0; }

// An injected error means that the call does not run at all, so variables it would have set, such
// as a descriptor, keep their initial values. The call must return 0 or an errno value.
template <typename Call>
int PosixFileSystem::Step(FileStep step, const Path& path, Call call) {
    if (const int injected = InjectedError(step, path)) return injected;
    return call();
}

Result<Bytes> PosixFileSystem::Read(const Path& file) {
    int descriptor = -1;
    if (const int error = Step(FileStep::Open, file, [&] {
            descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            return descriptor < 0 ? errno : 0;
        }))
        return Fail("open", file, error);
    Bytes bytes;
    // The result is kept before the close, which must happen on both paths and may itself change
    // errno.
    const int error = Step(FileStep::Read, file, [&] { return ReadAll(descriptor, bytes); });
    ::close(descriptor);
    if (error) return Fail("read", file, error);
    return bytes;
}

Status PosixFileSystem::Write(const Path& file, std::span<const uint8_t> bytes) {
    // A temporary file in the same folder, so that the rename cannot cross devices.
    std::string temporary = (FolderOf(file) / ".").string();
    // For "saves/prefs.json" this gives "saves/.prefs.json.XXXXXX".
    temporary.append(file.filename().string()).append(".XXXXXX");
    int descriptor = -1;
    if (const int error = Step(FileStep::Create, file, [&] {
            // Replaces the X characters in place, so from here on the string holds the real name
            // for the rename and the unlink.
            descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
            return descriptor < 0 ? errno : 0;
        }))
        return Fail("create a temporary file for", file, error);
    // The contents must reach the device before the rename; otherwise a power cut could leave the
    // final name on an incomplete file. The descriptor is closed on return, whatever the status.
    Status status = WriteTemporary(descriptor, file, bytes);
    if (status.Ok()) {
        if (const int error = Step(FileStep::Rename, file,
                                   [&] { return ::rename(temporary.c_str(), file.c_str()) == 0 ? 0 : errno; }))
            status = Fail("rename a temporary file onto", file, error);
    }
    // Reached only while the target still has its old contents. The removal is not a step, so an
    // injected failure cannot stop it.
    if (!status.Ok()) {
        ::unlink(temporary.c_str());
        return status;
    }
    // The rename itself lasts only once the folder is synced. The temporary name is gone by now,
    // so a failure here leaves nothing to remove.
    return SyncFolderOf(file);
}

Status PosixFileSystem::CreateNew(const Path& file, std::span<const uint8_t> bytes) {
    int descriptor = -1;
    if (const int error = Step(FileStep::Create, file, [&] {
            // O_EXCL joins the check and the creation in one call. An existing file gives EEXIST
            // and returns before the unlink below, which therefore removes only a file made here.
            descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            return descriptor < 0 ? errno : 0;
        }))
        return Fail("create", file, error);
    Status status = WriteTemporary(descriptor, file, bytes);
    if (!status.Ok()) ::unlink(file.c_str());
    return status;
}

// Takes over the descriptor and closes it on every path, including after an injected failure. The
// path serves only for messages and for InjectedError.
Status PosixFileSystem::WriteTemporary(int descriptor, const Path& file, std::span<const uint8_t> bytes) {
    int error = Step(FileStep::Write, file, [&] { return WriteAll(descriptor, bytes); });
    const char* verb = "write";
    if (!error) {
        error = Step(FileStep::Sync, file, [&] { return ::fsync(descriptor) == 0 ? 0 : errno; });
        verb = "sync";
    }
    // Closing can report a write that failed late.
    const int closed = ::close(descriptor) == 0 ? 0 : errno;
    // The first error is the one reported; a failed close counts only when the write and the sync
    // went well, and is then reported as a failed sync.
    if (!error) error = closed;
    if (error) return Fail(verb, file, error);
    return {};
}

Status PosixFileSystem::SyncFolderOf(const Path& path) {
    const Path folder = FolderOf(path);
    // The step is asked for with the folder, not the file, as its path.
    const int error = Step(FileStep::SyncFolder, folder, [&] {
        const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) return errno;
        const int synced = ::fsync(descriptor) == 0 ? 0 : errno;
        ::close(descriptor);
        // Some file systems cannot sync a folder at all; there is nothing more to be done there.
        return synced == EINVAL ? 0 : synced;
    });
    if (error) return Fail("sync the folder", folder, error);
    return {};
}

Result<bool> PosixFileSystem::Exists(const Path& path) {
    bool found = false;
    const int error = Step(FileStep::Stat, path, [&] {
        struct stat info {};
        const int result = StatOf(path, info);
        found = result == 0;
        // ENOTDIR means that a parent in the path is a file, so nothing can exist below it. Other
        // errors, such as a denied permission, stay failures because they leave the answer
        // unknown.
        return result == ENOENT || result == ENOTDIR ? 0 : result;
    });
    if (error) return Fail("look for", path, error);
    return found;
}

Status PosixFileSystem::CreateDirectories(const Path& folder) {
    const int error = Step(FileStep::CreateFolder, folder, [&] {
        std::error_code code;
        // The overload with an error code reports failure through the code rather than by an
        // exception.
        std::filesystem::create_directories(folder, code);
        return code.value();
    });
    if (error) return Fail("create the folder", folder, error);
    return {};
}

Result<std::vector<FileSystem::Path>> PosixFileSystem::List(const Path& folder) {
    std::vector<Path> names;
    const int error = Step(FileStep::List, folder, [&] {
        std::error_code code;
        // Advancing with increment(code) avoids the exception that ++ may throw. An error ends the
        // loop, and the names gathered so far are dropped.
        for (std::filesystem::directory_iterator entry(folder, code), end; !code && entry != end; entry.increment(code))
            names.push_back(entry->path().filename());
        return code.value();
    });
    if (error) return Fail("list", folder, error);
    // A directory is listed in no particular order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

Status PosixFileSystem::Move(const Path& from, const Path& to) {
    const int error = Step(FileStep::Rename, to, [&] {
        // The kernel checks for an existing target and renames in one step.
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
        if (errno != EINVAL && errno != ENOSYS) return errno;
        // A file system without a no-replace rename: look first, then rename.
        struct stat info {};
        // Gives the same error as the no-replace rename, so callers see no difference between the
        // two ways.
        if (StatOf(to, info) == 0) return EEXIST;
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    });
    if (error)
        return Failure{fmt::format("cannot move {} to {}: {}", from.string(), to.string(), std::strerror(error))};
    // Moving a/x to b/x changes two folders, and both need a sync; within one folder the sync
    // below is enough.
    if (FolderOf(from) != FolderOf(to)) {
        if (Status synced = SyncFolderOf(from); !synced) return synced;
    }
    return SyncFolderOf(to);
}

Status PosixFileSystem::Replace(const Path& from, const Path& to) {
    // A plain rename swaps the target in one step, so a reader finds either the old file or the
    // new one.
    const int error = Step(FileStep::Rename, to, [&] { return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno; });
    if (error)
        return Failure{fmt::format("cannot replace {} with {}: {}", to.string(), from.string(), std::strerror(error))};
    return SyncFolderOf(to);
}

Status PosixFileSystem::Delete(const Path& path) {
    const int error = Step(FileStep::Delete, path, [&] {
        std::error_code code;
        // Removing a missing path sets no error code, while a folder that still has entries does.
        std::filesystem::remove(path, code);
        return code.value();
    });
    if (error) return Fail("delete", path, error);
    return {};
}

Result<uint64_t> PosixFileSystem::Size(const Path& file) {
    // Declared outside the step because the size is read after it.
    struct stat info {};
    const int error = Step(FileStep::Stat, file, [&] {
        const int result = StatOf(file, info);
        // A folder has a stat size too, but it says nothing about contents, so it is refused.
        return result == 0 && S_ISDIR(info.st_mode) ? EISDIR : result;
    });
    if (error) return Fail("measure", file, error);
    return static_cast<uint64_t>(info.st_size);
}
