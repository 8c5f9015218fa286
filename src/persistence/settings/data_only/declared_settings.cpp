/*
 * Makes the rebinding, sound preview and help components known to the registry; each type needs
 * its own `Declare` call.
 */
#include "persistence/settings/data_only/declared_settings.h"

#include "engine/scene/component_registry.h"
#include "persistence/settings/data_only/settings_extras.h"

void RegisterDeclaredSettings(ComponentRegistry& registry) {
    registry.Declare<ControlsRebindList>();
    registry.Declare<RebindRow>();
    registry.Declare<SettingsAudioPreview>();
    registry.Declare<SettingsHelpPopup>();
    registry.Declare<SettingsHelpTooltip>();
}
