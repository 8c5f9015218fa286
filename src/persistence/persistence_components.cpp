#include "persistence/persistence_components.h"

#include "engine/scene/component_registry.h"
#include "persistence/settings/data_only/declared_settings.h"
#include "persistence/settings/declared/easy_read_overlay.h"
#include "persistence/settings/gamma_calibration_panel.h"
#include "persistence/settings/hud_scale.h"
#include "persistence/settings/settings_service.h"

void RegisterPersistenceComponents(ComponentRegistry& registry) {
    registry.Add<HudScale>();
    registry.Add<SettingsService>();
    registry.Add<GammaCalibrationPanel>();
    registry.Declare<EasyReadOverlay>();
    RegisterDeclaredSettings(registry);
}
