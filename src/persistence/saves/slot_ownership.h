// Which slot files this installation may overwrite. After every slot write the game records the save
// time of the file it wrote in the preference entry "Marvolk.RuntimeSave.v1." + slot; the slot is owned
// while its file's header still carries exactly that time. A file copied in from elsewhere, or replaced
// by another writer since, is not owned.
#pragma once

#include "engine/core/file_system.h"
#include "engine/core/preferences.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace SlotOwnership {

inline constexpr std::string_view Prefix = "Marvolk.RuntimeSave.v1.";

std::string KeyFor(int32_t slot);
/// Whether `slotFile`, the file of `slot`, is the one this installation last wrote there.
bool IsOwned(const Preferences& preferences, FileSystem& files, int32_t slot, const FileSystem::Path& slotFile);
/// Records a successful write of a save made at `utcTicks` and saves the store; true when it is saved.
bool Record(Preferences& preferences, int32_t slot, int64_t utcTicks);
void Forget(Preferences& preferences, int32_t slot);

}  // namespace SlotOwnership
