/*
 * Names the player's affliction, grabbing and interactable component types to the registry one by
 * one, so a new type needs its own line here.
 */
#include "frame/player/data_only/declared_player.h"

#include "engine/scene/component_registry.h"
#include "frame/player/data_only/player_afflictions.h"
#include "frame/player/data_only/player_grabbing.h"

void RegisterDeclaredPlayer(ComponentRegistry& registry) {
    registry.Declare<BodyTemperature>();
    registry.Declare<CoughAffliction>();
    registry.Declare<SmokeBreak>();
    registry.Declare<PhysicsGrabbable>();
    registry.Declare<PhysicsGrabber>();
    registry.Declare<SimpleInteractable>();
}
