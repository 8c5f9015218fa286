#include "persistence/persistence_components.h"

#include "engine/scene/component_registry.h"
#include "persistence/saves/save_manager.h"
#include "persistence/saves/save_slot_row.h"
#include "persistence/saves/save_slots_panel.h"
#include "persistence/settings/declared/easy_read_overlay.h"
#include "persistence/settings/gamma_calibration_panel.h"
#include "persistence/settings/hud_scale.h"
#include "persistence/settings/settings_service.h"

void RegisterPersistenceComponents(ComponentRegistry& registry) {
    registry.Add<SaveManager>();
    registry.Add<SaveSlotsPanel>();
    registry.Add<SaveSlotRow>();
    registry.Add<HudScale>();
    registry.Add<SettingsService>();
    registry.Add<GammaCalibrationPanel>();
    registry.Declare<EasyReadOverlay>();
}
