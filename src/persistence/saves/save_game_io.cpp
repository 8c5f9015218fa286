/*
 * Reads and writes whole save files: a magic number, a version, a time, a summary and then the
 * body. `Encode` and `Decode` work on bytes in memory and handle only the current version in full,
 * while `DecodeHeader` also takes older ones and stops before the body. Disk reads go through
 * `OpenRead`, which caps the size. `Write` and `TryRename` both hand `Commit` a function that
 * makes the new bytes, and it swaps them in for the old file under one lock.
 */
#include "persistence/saves/save_game_io.h"

#include "engine/core/log.h"
#include "persistence/saves/save_limits.h"
#include "persistence/saves/save_v43_body.h"

#include <fmt/format.h>

#include <mutex>
#include <random>

namespace {

constexpr const char* TooLarge = "Save file exceeds the allowed size.";

// One lock for every save file of the process, so commits to different files also wait for each
// other. It is not recursive: the function given to `Commit` must not itself call `Write` or
// `TryRename`.
std::mutex& CommitLock() {
    static std::mutex lock;
    return lock;
}

/// A fresh 128-bit identifier as 32 lowercase hexadecimal digits.
std::string RandomIdentifier() {
    std::random_device device;
    uint64_t high = 0, low = 0;
    // Each call of the device gives 32 bits, so two fill one half of the identifier.
    for (int part = 0; part < 2; ++part) high = (high << 32) | device();
    for (int part = 0; part < 2; ++part) low = (low << 32) | device();
    return fmt::format("{:016x}{:016x}", high, low);
}

}  // namespace

Result<Bytes> SaveGameIO::OpenRead(FileSystem& files, const Path& file) {
    // Asking for the size first keeps an oversized file from being loaded at all; the second test
    // covers a file that grew in between.
    Result<uint64_t> size = files.Size(file);
    if (!size.Ok()) return Failure{size.Error()};
    if (size.Value() > MaxFileBytes) return Failure{TooLarge};
    Result<Bytes> bytes = files.Read(file);
    if (bytes.Ok() && bytes.Value().size() > MaxFileBytes) return Failure{TooLarge};
    return bytes;
}

// The version is returned even when it was refused, so callers must look at the reader's failure.
// After a wrong magic number the version reads as 0, but the message about the header stays, being
// the first.
int32_t SaveGameIO::ReadVersion(ByteReader& reader) {
    if (reader.ReadInt32() != Magic && !reader.Failed()) reader.Fail("Unrecognized save header.");
    const int32_t version = reader.ReadInt32();
    if ((version < OldestVersion || version > Version) && !reader.Failed()) reader.Fail("Unsupported save version.");
    return version;
}

SaveSummary SaveGameIO::ReadSummary(ByteReader& reader, int32_t version) {
    SaveSummary summary;
    summary.pileRemaining = reader.ReadInt32();
    summary.pileTotal = reader.ReadInt32();
    summary.peeled = reader.ReadInt32();
    summary.currency = reader.ReadInt64();
    summary.playSeconds = reader.ReadFloat();
    summary.progress = -1;
    // Later versions added fields at the end of the summary. A version 38 file gives the finished
    // flag and the ending, but keeps the default difficulty and name and a progress of -1.
    if (version >= 37) {
        summary.finished = reader.ReadBool();
        summary.ending = reader.ReadUInt8();
    }
    if (version >= 40) summary.difficulty = reader.ReadUInt8();
    if (version >= 41) {
        summary.progress = reader.ReadFloat();
        summary.name = reader.ReadString();
    }
    // A time or share that is not a number would poison every sum it enters.
    if (!std::isfinite(summary.playSeconds) || !std::isfinite(summary.progress)) reader.NoteRepair();
    // Replaced only after the test above, which could no longer see the bad values.
    summary.playSeconds = SaveLimits::FiniteOrZero(summary.playSeconds);
    summary.progress = SaveLimits::FiniteOrZero(summary.progress);
    return summary;
}

// Has no version tests, so it fits the current layout only. With the 16 bytes that `Encode` puts
// in front, the name starts after 47 bytes; a field added or widened before it moves the place
// that `TryRename` looks for with `V43NameOffset`.
void SaveGameIO::WriteSummary(ByteWriter& writer, const SaveSummary& summary) {
    writer.WriteInt32(summary.pileRemaining);
    writer.WriteInt32(summary.pileTotal);
    writer.WriteInt32(summary.peeled);
    writer.WriteInt64(summary.currency);
    writer.WriteFloat(summary.playSeconds);
    writer.WriteBool(summary.finished);
    writer.WriteUInt8(summary.ending);
    writer.WriteUInt8(summary.difficulty);
    writer.WriteFloat(summary.progress);
    writer.WriteString(summary.name);
}

Result<SaveHeader> SaveGameIO::DecodeHeader(std::span<const uint8_t> file) {
    if (file.size() > MaxFileBytes) return Failure{TooLarge};
    ByteReader reader(file);
    SaveHeader header;
    header.version = ReadVersion(reader);
    header.utcTicks = reader.ReadInt64();
    header.hasSummary = header.version >= 23;
    if (header.hasSummary) header.summary = ReadSummary(reader, header.version);
    if (reader.Failed()) return Failure{reader.Outcome().Error()};
    return header;
}

Result<SaveSnapshot> SaveGameIO::Decode(std::span<const uint8_t> file, bool* repaired) {
    if (file.size() > MaxFileBytes) return Failure{TooLarge};
    ByteReader reader(file);
    const int32_t version = ReadVersion(reader);
    // Checked before the version is compared, so a damaged header is reported as such and not as
    // an old save.
    if (reader.Failed()) return Failure{reader.Outcome().Error()};
    if (version != Version) return Failure{fmt::format("A version {} save cannot be restored.", version)};
    SaveSnapshot snapshot;
    snapshot.utcTicks = reader.ReadInt64();
    snapshot.hasSummary = true;
    snapshot.summary = ReadSummary(reader, Version);
    SaveV43Body::Read(reader, snapshot);
    if (reader.Failed()) return Failure{reader.Outcome().Error()};
    // Must follow the failure test: a failed reader reports 0 bytes remaining and would pass here.
    if (reader.Remaining() != 0) return Failure{"The save has bytes after its body."};
    if (repaired) *repaired = reader.Repaired();
    return snapshot;
}

Result<Bytes> SaveGameIO::Encode(const SaveSnapshot& snapshot) {
    ByteWriter writer;
    writer.WriteInt32(Magic);
    writer.WriteInt32(Version);
    writer.WriteInt64(snapshot.utcTicks);
    // The summary is written whatever `hasSummary` says, because `Decode` expects one in every
    // file of this version.
    WriteSummary(writer, snapshot.summary);
    SaveV43Body::Write(writer, snapshot);
    if (writer.Failed()) return Failure{writer.Error()};
    if (writer.Data().size() > MaxFileBytes) return Failure{TooLarge};
    return writer.Take();
}

Result<SaveHeader> SaveGameIO::TryReadHeader(FileSystem& files, const Path& file) {
    Result<Bytes> bytes = OpenRead(files, file);
    if (!bytes.Ok()) return Failure{bytes.Error()};
    return DecodeHeader(bytes.Value());
}

Result<SaveSnapshot> SaveGameIO::TryRead(FileSystem& files, const Path& file) {
    Result<Bytes> bytes = OpenRead(files, file);
    if (!bytes.Ok()) return Failure{bytes.Error()};
    return Decode(bytes.Value());
}

Status SaveGameIO::Write(FileSystem& files, const Path& file, const SaveSnapshot& snapshot) {
    // Both checks run before `Commit`, so a refused snapshot creates no folder and leaves the
    // existing save as it was.
    if (Status sane = SaveLimits::Check(snapshot); !sane) return sane;
    if (Status carves = SaveLimits::CheckCarveData(snapshot); !carves) return carves;
    return Commit(files, file, [&] { return Encode(snapshot); });
}

Status SaveGameIO::TryRename(FileSystem& files, const Path& file, std::string_view name) {
    return Commit(files, file, [&]() -> Result<Bytes> {
        // The old file is read inside the commit, under the lock. Read earlier, it could be
        // outdated by a save made meanwhile, and the rename would put the older body back.
        Result<Bytes> old = OpenRead(files, file);
        if (!old.Ok()) return old;
        Result<SaveHeader> header = DecodeHeader(old.Value());
        if (!header.Ok()) return Failure{header.Error()};
        if (header.Value().version != Version) return Failure{"Rename requires a v43 body."};
        ByteReader reader(old.Value());
        (void)reader.ReadBytes(V43NameOffset);
        (void)reader.ReadString();
        if (reader.Failed()) return Failure{reader.Outcome().Error()};
        ByteWriter writer;
        writer.WriteBytes(std::span(old.Value()).first(V43NameOffset));
        writer.WriteString(name);
        // Everything after the old name is copied byte for byte, so the body is never decoded and
        // the new name may have another length. The reader's position marks where the old name
        // ends in the file.
        writer.WriteBytes(std::span(old.Value()).subspan(reader.Position()));
        if (writer.Failed()) return Failure{writer.Error()};
        return writer.Take();
    });
}

Status SaveGameIO::Commit(FileSystem& files, const Path& file, const std::function<Result<Bytes>()>& content) {
    std::lock_guard hold(CommitLock());
    std::error_code code;
    // Made absolute because a bare file name has no parent path to create.
    const Path target = std::filesystem::absolute(file, code);
    if (code) return Failure{fmt::format("cannot find the folder of {}: {}", file.string(), code.message())};
    if (Status made = files.CreateDirectories(target.parent_path()); !made) return made;
    // Runs before any temporary file exists, so content that fails leaves the target untouched.
    Result<Bytes> bytes = content();
    if (!bytes.Ok()) return Failure{bytes.Error()};
    // Placed in the target's own folder, so the replace stays within one directory; the random
    // part keeps leftovers of earlier attempts from clashing.
    const Path temporary = target.string() + "." + RandomIdentifier() + ".tmp";
    // The temporary file is new and written straight: only the replace that puts it in place is synced
    // into the folder.
    if (Status created = files.CreateNew(temporary, bytes.Value()); !created) return created;
    Status status = files.Replace(temporary, target);
    if (status) return status;
    // A rename that failed leaves the temporary file; one that was never made is no failure to delete.
    if (Status removed = files.Delete(temporary); !removed)
        Log::Warning("Could not remove the temporary save file: {}", removed.Error());
    // The caller gets the failure of the replace; a failed clean-up is only logged.
    return status;
}
