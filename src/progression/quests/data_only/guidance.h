// The declared guidance of a shift: the tutorial director, first-use guides and lessons, the waste
// enforcer and the shift's progress curve. Authored data only.
#pragma once

#include "engine/locale/localized_string.h"
#include "engine/scene/component.h"
#include "frame/data_only/subtitle_cue.h"
#include "potatoes/economy/potato_price_config.h"

#include <string>
#include <vector>

/// Would announce quest pages, queue popups for quiet moments and point at the exit door in the reveal.
class TutorialDirector : public Component {
public:
    Ref<SceneObject> intro;  ///< The intro sequence; empty: found in the scene.
    Ref<SceneObject> reveal, peelSession, saveManager, indicators;
    std::string exitDoorTargetId;  ///< Lit while the reveal waits for the exit door.
    LocalizedString openDoorHint;
    float popupDelay = 0;         ///< Seconds between the world going quiet and a queued popup.
    bool playRevealShot = false;  ///< Off: the door is pointed at, and control never leaves the player.
    AUTHORED(TutorialDirector, intro, reveal, peelSession, saveManager, indicators, exitDoorTargetId, openDoorHint,
             popupDelay, playRevealShot)
};

/// The ids of the first-use guides a player has seen.
namespace FirstUseGuides {
inline constexpr const char* Sack = "sack";
inline constexpr const char* Wagon = "wagon";
inline constexpr const char* Cableway = "cableway";
inline constexpr const char* Bucket = "bucket";
inline constexpr const char* ClawCrane = "claw_crane";
inline constexpr const char* FirstLetter = "first_letter";
inline constexpr const char* FocusMode = "focus_mode";
inline constexpr const char* PileTopFlyby = "pile_top_flyby";
inline constexpr const char* FirstChill = "first_chill";
inline constexpr const char* PeelCut = "peel_cut";
inline constexpr const char* PeelRotate = "peel_rotate";
inline constexpr const char* PeelAutoRotate = "peel_auto_rotate";
inline constexpr const char* PeelMuscle = "peel_muscle";
inline constexpr const char* PeelRot = "peel_rot";
inline constexpr const char* PeelBlood = "peel_blood";
inline constexpr const char* PeelHiddenItem = "peel_hidden_item";
inline constexpr const char* LetterCut = "letter_cut";
inline constexpr const char* LetterPull = "letter_pull";
}  // namespace FirstUseGuides

/// The base of a guided lesson that would dim the screen, point at a target and lock input.
class GuideLesson : public Component {
public:
    AUTHORED(GuideLesson)
};

/// The lesson that would send the player to the journal's skills tab for a first skill point.
class SkillLearnGuide : public GuideLesson {
public:
    float startDelay = 0;  ///< Seconds after a load before the lesson starts.
    LocalizedString openJournalText, skillsTabText;
    AUTHORED_EXTENDS(SkillLearnGuide, GuideLesson, startDelay, openJournalText, skillsTabText)
};

/// Would warn over the loudspeaker for ruined potatoes and fine every one past a limit.
class WasteEnforcer : public Component {
public:
    Ref<SceneObject> peelSession;
    Ref<SceneObject> tracker;                 ///< Empty: found in the scene.
    AssetRef<PotatoPriceConfig> priceConfig;  ///< The base price fines are measured in; empty: the delivery zone's.
    int32_t maxWaste = 0;                     ///< Ruined potatoes over the whole game that only get a warning.
    float finePotatoPrices = 0;               ///< The fine per ruined potato past the limit, in base prices.
    std::vector<SubtitleCue> warnings;        ///< One a ruined potato; the last one repeats.
    SubtitleCue fineLine;
    float lineDelay = 0;  ///< Seconds after the crumble.
    AUTHORED(WasteEnforcer, peelSession, tracker, priceConfig, maxWaste, finePotatoPrices, warnings, fineLine,
             lineDelay)
};

/// The shift's progress curve around the snow storm.
namespace ShiftProgress {
inline constexpr int32_t LegacyStormAt = 4000;
inline constexpr int32_t LegacyQuota = 60000;
}  // namespace ShiftProgress
