/*
 * Declares the guidance and skill components and registers loaders for the two skill records they
 * rely on. GuideLesson is not declared itself, only the lesson that extends it.
 */
#include "progression/quests/data_only/declared_guidance.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/record_asset.h"
#include "progression/quests/data_only/guidance.h"
#include "progression/quests/data_only/skills.h"

void RegisterDeclaredGuidance(ComponentRegistry& registry) {
    registry.Declare<TutorialDirector>();
    registry.Declare<SkillLearnGuide>();
    registry.Declare<WasteEnforcer>();
    registry.Declare<SkillPointBank>();
    registry.Declare<SkillPointHUD>();
    Assets::RegisterRecordLoader<SkillPointConfig>();
    Assets::RegisterRecordLoader<SkillGridLayout>();
}
