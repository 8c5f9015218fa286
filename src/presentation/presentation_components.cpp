#include "presentation/presentation_components.h"

#include "engine/scene/component_registry.h"
#include "presentation/hud/center_prompt_hud.h"
#include "presentation/hud/crosshair.h"
#include "presentation/hud/data_only/objective_indicator_system.h"
#include "presentation/hud/data_only/objective_marker.h"
#include "presentation/hud/input_hint_row.h"
#include "presentation/hud/mail_indicator_hud.h"
#include "presentation/hud/objective_hud.h"
#include "presentation/hud/objective_row.h"
#include "presentation/hud/standing_input_hint.h"
#include "presentation/hud/system_notice_hud.h"
#include "presentation/world/data_only/bunker_door_lock.h"
#include "presentation/world/data_only/cabinet_door.h"
#include "presentation/world/data_only/carpet_fold.h"
#include "presentation/world/data_only/dog_door_link.h"
#include "presentation/world/data_only/hinged_door.h"
#include "presentation/world/data_only/passage_door.h"
#include "presentation/world/data_only/sliding_door_interactable.h"
#include "presentation/world/data_only/yard_return_door.h"
#include "presentation/world/rolling_shutter.h"

void RegisterPresentationComponents(ComponentRegistry& registry) {
    registry.Add<Crosshair>();
    registry.Add<InputHintRow>();
    registry.Add<CenterPromptHUD>();
    registry.Add<SystemNoticeHUD>();
    registry.Add<StandingInputHint>();
    registry.Add<ObjectiveHUD>();
    registry.Add<ObjectiveRow>();
    registry.Add<MailIndicatorHUD>();
    registry.Add<ObjectiveIndicatorSystem>();
    registry.Add<ObjectiveMarker>();
    registry.Add<RollingShutter>().Operation("Open", &RollingShutter::Open);
    registry.Add<SlidingDoorInteractable>();
    registry.Add<PassageDoor>();
    registry.Add<HingedDoor>();
    registry.Add<CabinetDoor>();
    registry.Add<BunkerDoorLock>();
    registry.Add<DogDoorLink>();
    registry.Add<YardReturnDoor>();
    registry.Add<CarpetFold>();
}
