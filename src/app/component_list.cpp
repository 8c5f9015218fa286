#include "app/component_list.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/ui_components.h"
#include "frame/frame_components.h"

void RegisterAllComponents(ComponentRegistry& registry) {
    RegisterEngineUiComponents(registry);
    RegisterFrameComponents(registry);
}
