/*
 * Maps slot numbers to files and asks the file system anew for each answer, keeping no state about
 * the slots. Questions about a slot go through `Exists`, which first lets a legacy file become the
 * autosave, so even a query can move a file. Failures to look for a slot file, or to move or
 * delete one, are logged and do not stop the work.
 */
#include "persistence/saves/save_slots.h"

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "persistence/saves/save_game_io.h"

#include <fmt/format.h>

#include <vector>

namespace {

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

// The file system is held by reference and must outlive this object.
SaveSlots::SaveSlots(FileSystem& files, Path dataFolder) : _files(files), _dataFolder(std::move(dataFolder)) {}

std::string SaveSlots::SlotFileName(int32_t slot) {
    return slot == Auto ? std::string("autosave.sav") : fmt::format("slot_{}.sav", slot);
}

FileSystem::Path SaveSlots::PathFor(int32_t slot) const { return Folder() / SlotFileName(slot); }

// An error is answered with true: `FirstEmpty` then passes the slot by, and `AdoptLegacySave`
// leaves the autosave slot alone.
bool SaveSlots::FileExists(const Path& file) {
    Result<bool> found = _files.Exists(file);
    if (!found.Ok()) Log::Warning("Could not look for a save file: {}", found.Error());
    return found.ValueOr(true);
}

bool SaveSlots::Exists(int32_t slot) {
    if (!IsValid(slot)) return false;
    AdoptLegacySave();
    return FileExists(PathFor(slot));
}

// Each early return leaves a usable answer. Without a file, `exists` is false; a header that
// fails, or a date word that `FromWord` turns down, leaves `exists` true and `readable` false.
SaveSlotInfo SaveSlots::Read(int32_t slot) {
    SaveSlotInfo info;
    info.slot = slot;
    info.exists = Exists(slot);
    if (!info.exists) return info;
    Result<SaveHeader> header = SaveGameIO::TryReadHeader(_files, PathFor(slot));
    if (!header.Ok()) return info;
    const std::optional<SaveTime::UtcTime> time = SaveTime::FromWord(header.Value().utcTicks);
    if (!time) return info;
    info.readable = true;
    info.savedAtUtc = *time;
    info.utcTicks = header.Value().utcTicks;
    info.hasSummary = header.Value().hasSummary;
    info.summary = header.Value().summary;
    return info;
}

int32_t SaveSlots::FirstEmpty() {
    for (int32_t slot = 0; slot < Count; ++slot) {
        if (!Exists(slot)) return slot;
    }
    return -1;
}

int32_t SaveSlots::MostRecent() {
    int32_t best = -1;
    SaveTime::UtcTime bestTime{};
    for (int32_t slot = 0; slot < Count; ++slot) {
        const SaveSlotInfo info = Read(slot);
        // Testing `best` lets the first readable slot win whatever its date; after that only a
        // strictly later date replaces it.
        if (!info.readable || (best >= 0 && info.savedAtUtc <= bestTime)) continue;
        best = slot;
        bestTime = info.savedAtUtc;
    }
    return best;
}

std::string SaveSlots::TrimName(std::string_view name) {
    const std::u32string characters = Utf8::Decode(name);
    size_t first = 0, end = characters.size();
    while (first < end && IsWhiteSpace(characters[first])) ++first;
    while (end > first && IsWhiteSpace(characters[end - 1])) --end;
    size_t last = first;
    // A character above 0xFFFF takes two UTF-16 units. After 23 letters an emoji would make 25, so
    // it is dropped whole and the 23 letters remain.
    for (int units = 0; last < end; ++last) {
        units += characters[last] > 0xFFFF ? 2 : 1;
        if (units > MaxNameLength) break;
    }
    return Utf8::Encode(std::u32string_view(characters).substr(first, last - first));
}

bool SaveSlots::Rename(int32_t slot, std::string_view name) {
    if (!Exists(slot)) return false;
    return SaveGameIO::TryRename(_files, PathFor(slot), TrimName(name)).Ok();
}

void SaveSlots::TryDelete(const Path& file) {
    if (Status deleted = _files.Delete(file); !deleted) Log::Warning("Could not delete save slot: {}", deleted.Error());
}

void SaveSlots::Delete(int32_t slot) {
    if (!IsValid(slot)) return;
    // If slot 0 has only the legacy file behind it, adopting first makes that file the one
    // deleted. Otherwise the next query would move it in and the slot would look taken again.
    AdoptLegacySave();
    TryDelete(PathFor(slot));
}

void SaveSlots::DeleteAll() {
    for (int32_t slot = 0; slot < Count; ++slot) TryDelete(PathFor(slot));
    // Left in place, the legacy file would become the autosave at the next query.
    TryDelete(LegacyPath());
}

void SaveSlots::AdoptLegacySave() {
    const Result<bool> legacy = _files.Exists(LegacyPath());
    // `FileExists` and not `Exists`, which calls this method and would recurse without end.
    if (!legacy.ValueOr(false) || FileExists(PathFor(Auto))) return;
    Status moved = _files.CreateDirectories(Folder());
    // The move refuses to overwrite, so an autosave that appears meanwhile is kept.
    if (moved) moved = _files.Move(LegacyPath(), PathFor(Auto));
    if (!moved) Log::Warning("Could not move legacy save into the autosave slot: {}", moved.Error());
}

// For slot 0, the plain form is "autosave.sav", a dot, 32 digits and ".tmp", 49 characters. The
// hidden form has 57, and taking 49 from position 1 gives the plain one.
bool SaveSlots::IsLeftover(std::string_view name) {
    // The file system's own hidden file for writing one: a dot before, a dot and six characters after.
    if (name.starts_with('.') && name.size() > 7 && name[name.size() - 7] == '.')
        name = name.substr(1, name.size() - 8);
    // A slot file's name, a dot, 32 lowercase hexadecimal digits and ".tmp".
    constexpr size_t Digits = 32;
    // The length test keeps the subtractions below from wrapping around.
    if (!name.ends_with(".tmp") || name.size() < Digits + 5) return false;
    const std::string_view digits = name.substr(name.size() - 4 - Digits, Digits);
    const std::string_view slotName = name.substr(0, name.size() - 5 - Digits);
    const bool hex = digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
    bool isSlot = false;
    for (int32_t slot = 0; slot < Count; ++slot) isSlot |= slotName == SlotFileName(slot);
    return hex && isSlot && name[slotName.size()] == '.';
}

// A folder that cannot be listed counts as empty, so nothing is deleted.
void SaveSlots::RemoveLeftovers() {
    Result<std::vector<Path>> names = _files.List(Folder());
    for (const Path& name : names.ValueOr({})) {
        if (IsLeftover(name.string())) TryDelete(Folder() / name);
    }
}
