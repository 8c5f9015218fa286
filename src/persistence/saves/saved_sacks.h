// The sacks of a shift in a save: each one that still holds potatoes, by its middle and its count. A sack
// in the hand or spilling cannot be saved: its potatoes are on their way out.
#pragma once

#include "engine/core/result.h"
#include "persistence/saves/save_snapshot.h"

#include <cstdint>
#include <vector>

class PotatoPileActivator;
class Scene;
class Template;

namespace SavedSacks {

inline constexpr const char* InMotion = "Release the sack and let the spill finish before saving.";

/// Appends a record for every sack of `scene` with potatoes left and adds their potatoes to `total`.
Status Capture(const Scene* scene, std::vector<SackRecord>& into, int64_t& total);

/// Switches off and discards every sack of `scene`, before the saved ones are made.
void DiscardAll(const Scene* scene);

/// Makes the saved sacks from `sackTemplate`, each with its middle on the saved point and its potatoes
/// in the activator's detached stock, which the restore has already counted.
Status Restore(const std::vector<SackRecord>& sacks, const Template& sackTemplate, PotatoPileActivator& activator);

}  // namespace SavedSacks
