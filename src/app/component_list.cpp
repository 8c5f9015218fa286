#include "app/component_list.h"

#include "engine/scene/component_registry.h"
#include "frame/frame_components.h"

void RegisterAllComponents(ComponentRegistry& registry) { RegisterFrameComponents(registry); }
