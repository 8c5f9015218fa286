// Saves for the tests of the save files: a small one whose bytes are written out by hand from the
// format's tables, one that holds the states only other programs set, and a shift of realistic size.
#pragma once

#include "persistence/saves/save_snapshot.h"

#include "engine/core/file_system.h"

#include <initializer_list>
#include <string_view>

namespace SaveFixture {

/// Bytes from lines of hexadecimal pairs; anything after "//" on a line is a comment.
Bytes Hex(std::initializer_list<std::string_view> lines);

/// The date-time word of the fixtures' save time.
inline constexpr int64_t SavedAt = 0x48DC0D6AE89C0000;

/// A small shift: one pile entry, one carved potato, one sack, a quest, a letter.
SaveSnapshot SmallShift();
/// `SmallShift` as the file holds it, by hand.
Bytes SmallShiftBytes();
/// Every state that only other programs set, and an empty shift.
SaveSnapshot ForeignStates();
Bytes ForeignStatesBytes();

/// A shift of the size the game writes: a pile, carved and whole loose potatoes, sacks, quests, letters.
SaveSnapshot ShiftOfRealSize();

}  // namespace SaveFixture
