#include "frame/frame_components.h"

#include "engine/scene/component_registry.h"
#include "frame/app_systems.h"

void RegisterFrameComponents(ComponentRegistry& registry) { registry.Add<AppSystems>(); }
