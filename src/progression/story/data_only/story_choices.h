// The decision card on screen and what the decisions add up to. Authored data only: no decision is
// recorded in this build.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/locale/localized_string.h"
#include "engine/scene/authored.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/panels/ui_panel.h"
#include "progression/story/data_only/story_choice_definition.h"

#include <string>
#include <vector>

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
