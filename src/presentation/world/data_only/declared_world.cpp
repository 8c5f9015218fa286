/*
 * Gives a component registry the camp's door, machine, game, cleaning and guard types, so that the
 * components in the data_only headers are known to it by type. The single function makes one
 * Declare call per type, keeps no state and returns nothing, so its whole effect lies in the
 * registry passed in. The list is kept by hand: a new type needs its own call, and its header
 * included above so that the template argument names a known class.
 */
#include "presentation/world/data_only/declared_world.h"

#include "engine/scene/component_registry.h"
#include "presentation/world/data_only/bunker_door_lock.h"
#include "presentation/world/data_only/cabinet_door.h"
#include "presentation/world/data_only/camp_enforcers.h"
#include "presentation/world/data_only/carpet_fold.h"
#include "presentation/world/data_only/cleaning_duty.h"
#include "presentation/world/data_only/dog_door_link.h"
#include "presentation/world/data_only/hinged_door.h"
#include "presentation/world/data_only/machines_and_games.h"
#include "presentation/world/data_only/passage_door.h"
#include "presentation/world/data_only/sliding_door_interactable.h"
#include "presentation/world/data_only/yard_return_door.h"

void RegisterDeclaredWorld(ComponentRegistry& registry) {
    registry.Declare<SlidingDoorInteractable>();
    registry.Declare<PassageDoor>();
    registry.Declare<HingedDoor>();
    registry.Declare<CabinetDoor>();
    registry.Declare<BunkerDoorLock>();
    registry.Declare<DogDoorLink>();
    registry.Declare<YardReturnDoor>();
    registry.Declare<CarpetFold>();
    registry.Declare<ClawCrane>();
    // Declared beside the crane because the seat holds a typed reference to it, whereas the crane
    // reaches its hopper through a plain SceneObject.
    registry.Declare<ClawCraneSeat>();
    registry.Declare<ClawDropUnit>();
    registry.Declare<DartsStation>();
    registry.Declare<TrainDepartControl>();
    registry.Declare<TrainRouteLever>();
    registry.Declare<RailwaySpline>();
    registry.Declare<CleanupDuty>();
    registry.Declare<Mop>();
    registry.Declare<MopBucket>();
    registry.Declare<MopStation>();
    registry.Declare<MopStrands>();
    registry.Declare<DustField>();
    registry.Declare<GarrisonPerimeter>();
    registry.Declare<PileTrespassEnforcer>();
    registry.Declare<ChannelDipEnforcer>();
}
