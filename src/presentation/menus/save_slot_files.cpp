/*
 * Passes slot questions on to SaveManager and turns its answer into the menus' smaller record.
 */
#include "presentation/menus/save_slot_files.h"

#include "persistence/saves/save_manager.h"

SaveSlotFiles& SaveSlotFiles::Shared() {
    static SaveSlotFiles files;
    return files;
}

int32_t SaveSlotFiles::MostRecent() { return SaveManager::Slots().MostRecent(); }

bool SaveSlotFiles::Exists(int32_t slot) { return SaveManager::Slots().Exists(slot); }

MenuSlotInfo SaveSlotFiles::Read(int32_t slot) {
    const SaveSlotInfo info = SaveManager::Slots().Read(slot);
    MenuSlotInfo shown{info.slot, info.readable, std::nullopt};
    // The time stays empty for an unreadable slot; otherwise it is cast to the system clock's own
    // duration, which the record's field requires.
    if (info.readable)
        shown.savedAtUtc = std::chrono::time_point_cast<std::chrono::system_clock::duration>(info.savedAtUtc);
    return shown;
}
