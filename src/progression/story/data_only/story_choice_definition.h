// Decisions of the story: the cards put to the player, their options and the sides they count for.
#pragma once

#include "engine/locale/localized_string.h"
#include "engine/scene/authored.h"
#include "progression/quests/quest_definition.h"

#include <string>
#include <vector>

enum class Faction : uint8_t { None, Ministry, Resistance };
ENUM_NAMES(Faction, None, Ministry, Resistance)

/// The son's fate at the end.
enum class PavelStatus : uint8_t { State, Resistance, Hostage };
ENUM_NAMES(PavelStatus, State, Resistance, Hostage)

/// One option of a card.
struct StoryChoiceOption {
    LocalizedString label;
    Faction faction = Faction::None;
    int64_t cost = 0;  ///< Hundredths of a ruble taken from the balance; 0: free.
    std::vector<QuestReward> rewards;
    LocalizedString notice;  ///< Shown after the pick.
    bool keepsItem = false;  ///< The item that raised the card stays in the bag.
    bool red = false;        ///< Drawn as the cold choice.
    RECORD(StoryChoiceOption, label, faction, cost, rewards, notice, keepsItem, red)
};

/// One decision card, remembered by its id.
struct StoryChoiceDefinition {
    std::string id;
    LocalizedString title, body;
    float timeLimit = 0;  ///< Seconds before `timeoutOption` is taken; 0: no timer.
    int32_t timeoutOption = 0;
    std::vector<StoryChoiceOption> options;
    RECORD(StoryChoiceDefinition, id, title, body, timeLimit, timeoutOption, options)
};
