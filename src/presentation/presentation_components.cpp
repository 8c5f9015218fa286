#include "presentation/presentation_components.h"

#include "engine/scene/component_registry.h"
#include "presentation/hud/center_prompt_hud.h"
#include "presentation/hud/crosshair.h"
#include "presentation/hud/input_hint_row.h"
#include "presentation/hud/mail_indicator_hud.h"
#include "presentation/hud/objective_hud.h"
#include "presentation/hud/objective_row.h"
#include "presentation/hud/system_notice_hud.h"
#include "presentation/world/data_only/sliding_door_interactable.h"
#include "presentation/world/rolling_shutter.h"

void RegisterPresentationComponents(ComponentRegistry& registry) {
    registry.Add<Crosshair>();
    registry.Add<InputHintRow>();
    registry.Add<CenterPromptHUD>();
    registry.Add<SystemNoticeHUD>();
    registry.Add<ObjectiveHUD>();
    registry.Add<ObjectiveRow>();
    registry.Add<MailIndicatorHUD>();
    registry.Add<RollingShutter>().Operation("Open", &RollingShutter::Open);
    registry.Add<SlidingDoorInteractable>();
}
