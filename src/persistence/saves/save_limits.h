// What a saved shift must hold before the game will write it or let a restore touch the scene: the
// rules that need no scene. A file that breaks them is damaged or foreign, and the game never writes
// one, so that every save it makes is one it will load.
#pragma once

#include "engine/core/math.h"
#include "engine/core/result.h"
#include "persistence/saves/save_snapshot.h"

#include <cstdint>

namespace SaveLimits {

inline constexpr uint32_t MaxPotatoes = 4096;       ///< Loose potatoes in one shift.
inline constexpr float MaxCoordinate = 100000;      ///< Metres from the origin along any axis.
inline constexpr float MaxScale = 100;              ///< Largest scale of a potato or pile entry.
inline constexpr int32_t MaxCarveVoxels = 8388608;  ///< Largest grid a carved potato may have.
inline constexpr float MaxVoxelSize = 1;            ///< Metres; also the largest carve band.

/// Nothing when the snapshot keeps to the rules; otherwise the first rule it breaks. Checks every
/// position, rotation, scale and carve grid, the pile indexes, the sacks, the states that the game
/// never sets, and that pile, sacks and loose potatoes add up to the expected total. A player pose
/// whose angles are not numbers is no reason to refuse: the restore leaves the player where the scene
/// puts them.
Status Check(const SaveSnapshot& snapshot);

/// Nothing when the compressed bytes of every carved potato inflate to exactly its grid's voxels;
/// one buffer of at most `MaxCarveVoxels` bytes at a time. Apart from `Check` because it costs a
/// decompression: it is for files read, whose carves the writer made itself.
Status CheckCarveData(const SaveSnapshot& snapshot);

/// The rotation to apply for a stored one: a rotation of all zeros (or too short to have a direction)
/// means none; any other is made unit length.
Quat RotationOrNone(const Quat& stored);

/// A stored time or share as the game uses it: a value that is not a number reads as 0.
inline float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

}  // namespace SaveLimits
