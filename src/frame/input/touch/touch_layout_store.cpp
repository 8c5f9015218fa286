/*
 * Turns preference keys into control regions and back, and decides which saved places survive
 * start-up. RestoreSaved drives the rest: it reads each corner through StoredPosition, fits it
 * with ClampPosition, then lets RevertFirstInvalid send misfits back to their defaults until
 * CanPlace accepts every control still moved. CanPlace judges one control against where the others
 * stand at that moment, so the regions are all filled in before the first test. The migration flag
 * is written last, after the surviving old positions have been saved under the current keys.
 */
#include "frame/input/touch/touch_layout_store.h"

#include "engine/core/preferences.h"
#include "frame/input/touch/touch_zone_table.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// A squared distance, so the tolerance is 0.001 of the safe area: an old "Move" at (0.0255, 0.045)
// is 0.0005 off its default, squares to 0.00000025 and counts as untouched.
constexpr float PriorDefaultToleranceSquared = 1e-6f;

struct PriorDefault {
    std::string_view name;
    Vec2 position;
};
constexpr PriorDefault PriorDefaults[] = {{"Move", {0.025f, 0.045f}},
                                          {"Rotate", {0.025f, 0.045f}},
                                          {"Crouch", {0.025f, 0.415f}},
                                          {"Jump", {0.175f, 0.415f}},
                                          {"Bucket / Hand", {0.025f, 0.57f}},
                                          {"Interact", {0.53f, 0.17f}},
                                          {"Attack", {0.69f, 0.33f}},
                                          {"Exit", {0.69f, 0.33f}},
                                          {"Peeled", {0.69f, 0.17f}},
                                          {"Prev knife", {0.69f, 0.17f}},
                                          {"Raw", {0.84f, 0.17f}},
                                          {"Next knife", {0.84f, 0.17f}},
                                          {"Pour", {0.84f, 0.33f}},
                                          {"Menu", {0.83f, 0.71f}}};

std::string PriorPrefix(std::string_view name) {
    std::string prefix = std::string(TouchLayoutStore::PriorLayoutPreference) + std::string(name);
    if (name == "Bucket / Hand" || name == "Interact") prefix += ".repositioned";
    return prefix;
}

bool HasPair(const Preferences& preferences, const std::string& prefix) {
    return preferences.HasKey(prefix + ".x") && preferences.HasKey(prefix + ".y");
}

/// The stored corner of a control, or none when it is absent, unreadable or an untouched old default.
std::optional<Vec2> StoredPosition(const Preferences& preferences, std::string_view name, bool migrated, bool& prior) {
    std::string prefix = TouchLayoutStore::LayoutKey(name);
    // A pair under the current key wins over an old one, and once the migration flag is set the
    // old keys are not read at all.
    prior = !migrated && !HasPair(preferences, prefix);
    if (prior) prefix = PriorPrefix(name);
    if (!HasPair(preferences, prefix)) return std::nullopt;
    const Vec2 position{preferences.GetFloat(prefix + ".x"), preferences.GetFloat(prefix + ".y")};
    // Must come before the range test: NaN makes each of its comparisons false and would pass it.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return std::nullopt;
    // A corner off the safe area is no place the editor could have stored.
    if (position.x < 0 || position.x > 1 || position.y < 0 || position.y > 1) return std::nullopt;
    // A name without an old default yields (-1, -1), at least 1 away on both axes from any corner
    // in range, so it cannot match.
    const Vec2 offset = position - TouchLayoutStore::PriorDefaultPosition(name);
    if (prior && glm::dot(offset, offset) < PriorDefaultToleranceSquared) return std::nullopt;
    return position;
}

/// Sends back to its default the first moved control that is not valid where everything stands now;
/// false when every moved control is valid.
bool RevertFirstInvalid(std::vector<TouchLayoutEntry>& entries, std::vector<size_t>& moved) {
    for (auto it = moved.begin(); it != moved.end(); ++it) {
        TouchLayoutEntry& entry = entries[*it];
        if (TouchLayoutStore::CanPlace(entries, *it, entry.region)) continue;
        entry.region = entry.defaultRegion;
        // One revert per call: the erase ends the iteration, and the default just restored may
        // overlap a control that passed earlier, so the caller starts over.
        moved.erase(it);
        return true;
    }
    return false;
}
}  // namespace

std::string TouchLayoutStore::LayoutKey(std::string_view name) {
    return std::string(LayoutPreference) + std::string(name);
}

Vec2 TouchLayoutStore::PriorDefaultPosition(std::string_view name) {
    for (const PriorDefault& entry : PriorDefaults)
        if (entry.name == name) return entry.position;
    return {-1, -1};
}

UiRect TouchLayoutStore::ClampPosition(const TouchLayoutEntry& entry, Vec2 position) {
    const float width = entry.defaultRegion.width, height = entry.defaultRegion.height;
    const float x = std::clamp(position.x, 0.0f, std::max(1 - width, 0.0f));
    // A control 0.2 high may stand no higher than 0.85 - 0.2 = 0.65. The inner max keeps the upper
    // bound from falling below 0, which std::clamp does not allow.
    const float y = std::clamp(position.y, 0.0f, std::max(EditorBar.y - height, 0.0f));
    return {x, y, width, height};
}

// Tests overlaps alone; the edges and the editor's bar are ClampPosition's part, so pass a region
// it has fitted.
bool TouchLayoutStore::CanPlace(const std::vector<TouchLayoutEntry>& entries, size_t index, const UiRect& region) {
    if (region.Overlaps(HelpRegion)) return false;
    const std::string& name = entries[index].name;
    for (size_t i = 0; i < entries.size(); ++i) {
        const TouchLayoutEntry& other = entries[i];
        if (i == index || other.name == "Throw") continue;
        const bool menu = name == "Menu" || other.name == "Menu";
        if (!menu && TouchZoneTable::IsWorkbench(name) != TouchZoneTable::IsWorkbench(other.name)) continue;
        if (region.Overlaps(other.region)) return false;
    }
    return true;
}

// Expects each region to hold its default on entry, as a control without a usable stored position
// is left as it is.
std::vector<size_t> TouchLayoutStore::RestoreSaved(std::vector<TouchLayoutEntry>& entries, Preferences& preferences) {
    const bool migrated = preferences.GetInt(LayoutMigrated, 0) != 0;
    std::vector<size_t> moved, prior;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name == "Throw") continue;
        bool fromPrior = false;
        const std::optional<Vec2> position = StoredPosition(preferences, entries[i].name, migrated, fromPrior);
        if (!position) continue;
        entries[i].region = ClampPosition(entries[i], *position);
        moved.push_back(i);
        if (fromPrior) prior.push_back(i);
    }
    while (RevertFirstInvalid(entries, moved)) {
    }
    // Old positions that were reverted are not copied, and with the flag set below they are not
    // tried again.
    for (size_t i : moved)
        if (std::find(prior.begin(), prior.end(), i) != prior.end()) Save(entries[i], preferences);
    if (!migrated) {
        preferences.SetInt(LayoutMigrated, 1);
        preferences.Save();
    }
    return moved;
}

// Changes the preferences object; calling Preferences::Save is left to the caller.
void TouchLayoutStore::Save(const TouchLayoutEntry& entry, Preferences& preferences) {
    const std::string key = LayoutKey(entry.name);
    preferences.SetFloat(key + ".x", entry.region.x);
    preferences.SetFloat(key + ".y", entry.region.y);
}

void TouchLayoutStore::Forget(const TouchLayoutEntry& entry, Preferences& preferences) {
    const std::string key = LayoutKey(entry.name);
    preferences.DeleteKey(key + ".x");
    preferences.DeleteKey(key + ".y");
}
