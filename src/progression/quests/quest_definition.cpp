/*
 * Picks an objective's targets and hints for the player's situation, and resolves a page's texts
 * and its place in the chain.
 */
#include "progression/quests/quest_definition.h"

#include "frame/loc.h"

const std::vector<std::string>& QuestObjective::TargetIdsFor(bool carrying, bool staged) const {
    // Carrying wins over staged, and an empty list falls through: carrying without carry targets
    // still uses the staged ones if `staged` is set.
    if (carrying && !carryTargetIds.empty()) return carryTargetIds;
    if (staged && !stagedTargetIds.empty()) return stagedTargetIds;
    return targetIds;
}

const std::vector<QuestHint>& QuestObjective::HintsFor(bool carrying, bool staged) const {
    if (carrying && !carryHints.empty()) return carryHints;
    if (staged && !stagedHints.empty()) return stagedHints;
    return hints;
}

std::string QuestDefinition::Title() const { return Loc::Named("quest." + assetName + ".title", title); }

std::string QuestDefinition::Flavor() const { return Loc::Named("quest." + assetName + ".flavor", flavor); }

const QuestDefinition* QuestChain::GetPage(int32_t index) const {
    if (index < 0 || index >= PageCount()) return nullptr;
    return pages[static_cast<size_t>(index)].Get();
}
