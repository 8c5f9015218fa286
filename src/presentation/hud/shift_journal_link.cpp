/*
 * Hands the touch layer one static link object, which builds a fresh journal page from the quest
 * manager on each call and returns nothing when there is no manager or no active quest.
 */
#include "presentation/hud/shift_journal_link.h"

#include "presentation/hud/objective_hud.h"
#include "progression/quests/quest_manager.h"

namespace {
ShiftJournalLink s_link;
}  // namespace

void ShiftJournalLink::Install() { TouchShiftLink::Set(&s_link); }

std::optional<TouchJournalPage> ShiftJournalLink::ActivePage() const {
    const QuestManager* quests = QuestManager::Instance();
    const QuestDefinition* page = quests ? quests->ActiveQuest() : nullptr;
    if (!page) return std::nullopt;
    TouchJournalPage journal{page->Title(), page->Flavor(), quests->ActiveIndex(), quests->PageCount(), {}};
    // Progress and done state are looked up by the objective's own index, so the list must keep
    // the definition's order.
    for (int32_t i = 0; i < page->ObjectiveCount(); ++i) {
        const QuestObjective& objective = page->objectives[static_cast<size_t>(i)];
        journal.objectives.push_back(
            {ObjectiveHUD::Label(objective, quests->GetProgress(i)), quests->IsObjectiveDone(i)});
    }
    return journal;
}
