// Putting a saved shift back into a freshly loaded shift scene: the pile, money, upgrades, statistics,
// letters, quests, play time and the player's pose. A slot is first read whole and admitted: the file
// must keep to `SaveLimits`, and the scene must have everything that the file needs rebuilt, so that a
// refused file touches nothing and an admitted one gives a shift that runs.
#pragma once

#include "engine/core/file_system.h"
#include "engine/core/result.h"
#include "persistence/saves/save_slots.h"
#include "persistence/saves/save_snapshot.h"
#include "persistence/saves/shift_parts.h"

namespace ShiftRestore {

inline constexpr const char* IncompatiblePile = "Incompatible pile bake.";

/// Nothing when this scene can rebuild `snapshot`; otherwise what stands in the way. Changes nothing.
Status Admit(const SaveSnapshot& snapshot, const ShiftParts& parts);

/// The slot's file, read whole and admitted, its carves inflated on trial; nothing, with a warning,
/// when any of that fails. The file is never changed.
std::optional<SaveSnapshot> ReadSupported(SaveSlots& slots, FileSystem& files, int32_t slot, const ShiftParts& parts);

/// Rebuilds the shift from an admitted snapshot and puts the saved play time into `session`. The
/// quests stay held until their import; a pile that refuses the saved state fails with
/// `IncompatiblePile`, leaving the scene as far as it got.
Status Restore(const SaveSnapshot& snapshot, const ShiftParts& parts, ShiftSession& session);

}  // namespace ShiftRestore
