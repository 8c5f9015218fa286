#include "persistence/persistence_components.h"

#include "engine/scene/component_registry.h"
#include "persistence/settings/declared/easy_read_overlay.h"
#include "persistence/settings/hud_scale.h"

void RegisterPersistenceComponents(ComponentRegistry& registry) {
    registry.Add<HudScale>();
    registry.Declare<EasyReadOverlay>();
}
