// The live potatoes of a shift in a save: each one's record, which of them the restore parks in a
// bench's raw box, and the making of them again. A potato that is in a hand, a tool or a delivery
// cannot be saved: its state is in motion.
#pragma once

#include "engine/core/result.h"
#include "persistence/saves/save_snapshot.h"

#include <span>

class PotatoInstance;
class PotatoPileActivator;
class Scene;
class Workstation;

namespace LoosePotatoes {

inline constexpr const char* Pulled = "Release the captured potato before saving.";
inline constexpr const char* InMotion = "Release held potatoes and finish deliveries before saving.";
inline constexpr const char* NoVoxelSnapshot = "The cut potato has no supported v43 voxel snapshot.";
inline constexpr const char* Unrepresentable = "This potato's parking state cannot be represented in v43.";

/// The record of one potato, its carve included; fails when a cut potato has no carve the file holds.
/// A cut potato parked in a raw box is recorded loose and not kinematic: the bench seats it again.
Result<PotatoRecord> Capture(PotatoInstance& potato);

/// Whether the restore parks this record: kinematic, uncut, inside the raw box of exactly one of the
/// benches of `scene`.
bool IsParkedRecord(const PotatoRecord& record, const Scene* scene);

/// Appends the records of every live potato of `scene`; fails on the first that cannot be saved.
Status CaptureAll(const Scene* scene, std::vector<PotatoRecord>& into);

/// Makes the potato of a record again, through the pile's activator. The bench whose raw box it was
/// parked in seats it; `peelThreshold` decides whether a cut one already counted as peeled.
Status Spawn(const PotatoRecord& record, const Scene* scene, PotatoPileActivator& activator, float peelThreshold);

}  // namespace LoosePotatoes
