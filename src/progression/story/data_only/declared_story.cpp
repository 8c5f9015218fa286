/*
 * Registers the story's data in two places: component types go to the registry passed in, while
 * the record types for choices and villager requests go to the asset loaders through Assets, which
 * does not involve that registry.
 */
#include "progression/story/data_only/declared_story.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/record_asset.h"
#include "progression/story/data_only/snow_storm.h"
#include "progression/story/data_only/story_choices.h"
#include "progression/story/data_only/story_events.h"

void RegisterDeclaredStory(ComponentRegistry& registry) {
    registry.Declare<SnowStorm>();
    registry.Declare<VegetableCrate>();
    registry.Declare<VegetableCrateEvent>();
    registry.Declare<VillagerCrate>();
    registry.Declare<VillagerCrateEvent>();
    registry.Declare<PoisonPlot>();
    registry.Declare<PoisonVial>();
    registry.Declare<PotatoBoss>();
    registry.Declare<YetiEntrance>();
    registry.Declare<TabletStones>();
    registry.Declare<StoryChoicePanel>();
    // StoryChoiceDefinition is a plain RECORD struct, not a Component, so it gets a record loader
    // instead of a Declare call.
    Assets::RegisterRecordLoader<StoryChoiceDefinition>();
    Assets::RegisterRecordLoader<VillagerRequestDefinition>();
}
