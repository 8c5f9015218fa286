/*
 * Compares the save time noted in the preferences with the one in the slot file's header, both as
 * whole numbers.
 */
#include "persistence/saves/slot_ownership.h"

#include "persistence/saves/save_game_io.h"

#include <fmt/format.h>

#include <charconv>

namespace SlotOwnership {

std::string KeyFor(int32_t slot) { return fmt::format("{}{}", Prefix, slot); }

bool IsOwned(const Preferences& preferences, FileSystem& files, int32_t slot, const FileSystem::Path& slotFile) {
    const std::string entry = preferences.GetString(KeyFor(slot));
    int64_t recorded = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), recorded);
    // The entry must be a number to its last character: "123abc" is refused. Without a usable
    // entry the file is not opened.
    if (entry.empty() || error != std::errc() || end != entry.data() + entry.size()) return false;
    const Result<SaveHeader> header = SaveGameIO::TryReadHeader(files, slotFile);
    return header.Ok() && header.Value().utcTicks == recorded;
}

bool Record(Preferences& preferences, int32_t slot, int64_t utcTicks) {
    preferences.SetString(KeyFor(slot), fmt::format("{}", utcTicks));
    return preferences.Save();
}

// Unlike `Record`, this does not save the store itself.
void Forget(Preferences& preferences, int32_t slot) { preferences.DeleteKey(KeyFor(slot)); }

}  // namespace SlotOwnership
