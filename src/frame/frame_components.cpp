#include "frame/frame_components.h"

#include "engine/scene/component_registry.h"
#include "frame/app_systems.h"
#include "frame/panels/child_content_transition.h"
#include "frame/panels/fade_transition.h"
#include "frame/panels/ui_manager.h"
#include "frame/panels/ui_panel.h"

void RegisterFrameComponents(ComponentRegistry& registry) {
    registry.Add<AppSystems>();
    registry.Add<UIPanel>();
    registry.Add<UIManager>();
    registry.Add<FadeTransition>();
    registry.Add<ChildContentTransition>();
}
