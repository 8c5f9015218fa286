// Decisions of the story: the cards put to the player, their options and the sides they count for.
// Authored data only: no decision is recorded in this build.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/locale/localized_string.h"
#include "engine/scene/authored.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/panels/ui_panel.h"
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

/// The card on screen, with its timer and two option buttons.
class StoryChoicePanel : public UIPanel {
public:
    Ref<Text> titleText, bodyText, timerText;
    Ref<Image> timerFill;
    float letterModeOffset = 0;
    Ref<Button> firstButton;
    Ref<Text> firstLabel;
    Ref<Button> secondButton;
    Ref<Text> secondLabel;
    Ref<SceneObject> titleDivider;
    std::vector<Ref<SceneObject>> decorations;
    Color urgentColor;
    float urgentBelow = 0;  ///< Seconds.
    AssetRef<AudioClip> pickClip;
    float pickVolume = 0, pickPitchSpread = 0;
    Color redButtonColor, redLabelColor;
    AUTHORED_EXTENDS(StoryChoicePanel, UIPanel, titleText, bodyText, timerText, timerFill, letterModeOffset,
                     firstButton, firstLabel, secondButton, secondLabel, titleDivider, decorations, urgentColor,
                     urgentBelow, pickClip, pickVolume, pickPitchSpread, redButtonColor, redLabelColor)
};

/// What the decisions add up to.
namespace StoryOutcome {
inline constexpr const char* LastNoteChoice = "note5";
inline constexpr int32_t BlackmailReports = 2;  ///< Reports from which the resistance may take the son.
}  // namespace StoryOutcome
