/*
 * Registers the saving and settings components with the registry, so that content can refer to
 * them.
 */
#include "persistence/persistence_components.h"

#include "engine/scene/component_registry.h"
#include "persistence/saves/save_manager.h"
#include "persistence/saves/save_slot_row.h"
#include "persistence/saves/save_slots_panel.h"
#include "persistence/settings/data_only/declared_settings.h"
#include "persistence/settings/declared/easy_read_overlay.h"
#include "persistence/settings/gamma_calibration_panel.h"
#include "persistence/settings/hud_scale.h"
#include "persistence/settings/locale_font_override.h"
#include "persistence/settings/settings_confirm_panel.h"
#include "persistence/settings/settings_menu.h"
#include "persistence/settings/settings_service.h"
#include "persistence/settings/settings_slider_value.h"

// A new component of this kind needs its own entry here, or in RegisterDeclaredSettings, before
// content can name it.
void RegisterPersistenceComponents(ComponentRegistry& registry) {
    registry.Add<SaveManager>();
    registry.Add<SaveSlotsPanel>();
    registry.Add<SaveSlotRow>();
    registry.Add<HudScale>();
    registry.Add<SettingsService>();
    registry.Add<GammaCalibrationPanel>();
    registry.Add<LocaleFontOverride>();
    // The operation's name is a plain string, separate from the method pointer: renaming the
    // method leaves the string as it was, and changing the string breaks content that uses the old
    // one.
    registry.Add<SettingsMenu>().Operation("ShowTab", &SettingsMenu::ShowTab);
    registry.Add<SettingsConfirmPanel>()
        .Operation("OnApplyClicked", &SettingsConfirmPanel::OnApplyClicked)
        .Operation("OnCancelClicked", &SettingsConfirmPanel::OnCancelClicked);
    registry.Add<SettingsSliderValue>();
    registry.Declare<EasyReadOverlay>();
    // Further settings are registered there, so this list alone is not complete.
    RegisterDeclaredSettings(registry);
}
