/*
 * Builds the string that pairs saved progress with its objective on restore; a changed format or
 * renumbered kind leaves older records without a match.
 */
#include "progression/quests/quest_save_record.h"

#include <fmt/format.h>

std::string QuestSaveRecord::ObjectiveKey(const QuestObjective& objective) {
    const int kind = static_cast<int>(objective.kind);
    if (objective.kind == ObjectiveKind::HiddenItemFound) return fmt::format("{}:{}", kind, objective.itemId);
    if (objective.kind == ObjectiveKind::UpgradeOwned)
        return fmt::format("{}:{}", kind, static_cast<int>(objective.upgrade));
    return fmt::format("{}:", kind);
}
