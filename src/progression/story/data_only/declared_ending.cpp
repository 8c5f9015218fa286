/*
 * Hands the registry one Declare call for each component type of the cinematics, the ending and
 * the final room. The types come from the three data_only headers, and ending.h and final_room.h
 * supply everything from EndGameDirector down. Plain structs such as EndQuota and EndingSummary
 * are not components, so they are not declared here.
 */
#include "progression/story/data_only/declared_ending.h"

#include "engine/scene/component_registry.h"
#include "progression/story/data_only/cinematics.h"
#include "progression/story/data_only/ending.h"
#include "progression/story/data_only/final_room.h"

void RegisterDeclaredEnding(ComponentRegistry& registry) {
    registry.Declare<SubtitleHUD>();
    registry.Declare<SubtitleSequence>();
    registry.Declare<CinematicBars>();
    registry.Declare<AboveCinematicBars>();
    registry.Declare<IntroCinematic>();
    registry.Declare<PileRevealCinematic>();
    registry.Declare<SupplyDropCinematic>();
    registry.Declare<EndGameDirector>();
    registry.Declare<EndingSequenceUI>();
    // The eleven Final types match the component classes of final_room.h one for one; a class
    // added there needs its own line here.
    registry.Declare<FinalEscapeAlarm>();
    registry.Declare<FinalExitDoor>();
    registry.Declare<FinalGramophone>();
    registry.Declare<FinalLever>();
    registry.Declare<FinalMachine>();
    registry.Declare<FinalPotatoFlow>();
    registry.Declare<FinalRoomSpawn>();
    registry.Declare<FinalSnowSteps>();
    registry.Declare<FinalTensionDrone>();
    registry.Declare<FinalTrain>();
    registry.Declare<FinalYardWeather>();
}
