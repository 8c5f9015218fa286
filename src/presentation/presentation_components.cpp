#include "presentation/presentation_components.h"

#include "engine/scene/component_registry.h"
#include "presentation/hud/center_prompt_hud.h"
#include "presentation/hud/crosshair.h"
#include "presentation/hud/input_hint_row.h"
#include "presentation/hud/system_notice_hud.h"

void RegisterPresentationComponents(ComponentRegistry& registry) {
    registry.Add<Crosshair>();
    registry.Add<InputHintRow>();
    registry.Add<CenterPromptHUD>();
    registry.Add<SystemNoticeHUD>();
}
