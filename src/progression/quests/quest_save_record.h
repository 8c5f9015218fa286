// The quest state of a saved shift: the active page, the completed ones and the active page's progress.
#pragma once

#include "progression/quests/quest_definition.h"

#include <cstdint>
#include <string>
#include <vector>

struct QuestObjectiveRecord {
    std::string key;  ///< `QuestSaveRecord::ObjectiveKey` of the objective.
    int64_t progress = 0;
    int64_t baseline = 0;
    friend bool operator==(const QuestObjectiveRecord&, const QuestObjectiveRecord&) = default;
};

struct QuestSaveRecord {
    static constexpr uint8_t NoPage = 255;

    uint8_t activeId = NoPage;
    int32_t legacyActiveIndex = -1;     ///< The active page by position, for records that name none by id.
    std::vector<uint8_t> completedIds;  ///< In chain order.
    std::vector<QuestObjectiveRecord> objectives;

    void Clear() { *this = QuestSaveRecord(); }
    friend bool operator==(const QuestSaveRecord&, const QuestSaveRecord&) = default;

    /// "kind:detail": the item id of a hidden-item objective, the upgrade's number of an upgrade
    /// objective, nothing otherwise ("0:", "5:12", "6:key").
    static std::string ObjectiveKey(const QuestObjective& objective);
};
