// Where the player has put each touch control, in the preference store: the rules of a valid place
// (inside the safe area, below the editor's bar, clear of the help button and of the controls of the same
// layout, and "Menu" clear of all), and the start-up restore that also takes over, once, the positions of
// the previous format. Only positions are stored; every control keeps the size of its default region.
#pragma once

#include "engine/ui/ui_rect.h"

#include <string>
#include <string_view>
#include <vector>

class Preferences;

struct TouchLayoutEntry {
    std::string name;  ///< The control's caption.
    UiRect defaultRegion, region;
};

namespace TouchLayoutStore {
inline constexpr std::string_view LayoutPreference = "Marvolk.TouchLayout.v3.";
inline constexpr std::string_view PriorLayoutPreference = "Marvolk.TouchLayout.v2.";
inline constexpr std::string_view LayoutMigrated = "Marvolk.TouchLayout.v3.migrationComplete";
/// The help button, and the band at the top that the editor's buttons keep: fractions of the safe area.
inline constexpr UiRect HelpRegion{0.12f, 0.772f, 0.096f, 0.069f};
inline constexpr UiRect EditorBar{0, 0.85f, 1, 0.15f};

std::string LayoutKey(std::string_view name);
/// The bottom-left corner the previous format gave a control by default; (-1, -1) for none.
Vec2 PriorDefaultPosition(std::string_view name);
/// The control's default size at `position`, kept inside the safe area and below the editor's bar.
UiRect ClampPosition(const TouchLayoutEntry& entry, Vec2 position);
/// Whether `entries[index]` may stand at `region` given where every other control stands now.
bool CanPlace(const std::vector<TouchLayoutEntry>& entries, size_t index, const UiRect& region);

/// Puts each control with a valid stored place there; the places are tested together, so that a set
/// the editor saved comes back whole. Takes over the previous format once. Says which entries moved.
std::vector<size_t> RestoreSaved(std::vector<TouchLayoutEntry>& entries, Preferences& preferences);
void Save(const TouchLayoutEntry& entry, Preferences& preferences);
void Forget(const TouchLayoutEntry& entry, Preferences& preferences);
}  // namespace TouchLayoutStore
