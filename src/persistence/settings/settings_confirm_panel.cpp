/*
 * Switches the prompt's root and then refreshes the focus, so the selection is worked out from the
 * new visibility. The caller runs the countdown and passes in each remaining time.
 */
#include "persistence/settings/settings_confirm_panel.h"

#include "engine/locale/localization.h"
#include "engine/locale/number_format.h"
#include "frame/panels/ui_focus.h"

#include <algorithm>
#include <cmath>

void SettingsConfirmPanel::Show(float seconds) {
    Root().SetActive(true);
    UpdateTimer(seconds);
    UIFocus::Refresh();
}

void SettingsConfirmPanel::Hide() {
    Root().SetActive(false);
    UIFocus::Refresh();
}

void SettingsConfirmPanel::UpdateTimer(float secondsLeft) {
    Text* shown = timerText.Get();
    if (!shown) return;
    // 9.2 shows 10, and -0.3 shows 0.
    const auto whole = int64_t(std::ceil(std::max(secondsLeft, 0.0f)));
    shown->SetText(NumberFormat::Format(whole, "D", Localization::Main().Culture()));
}
