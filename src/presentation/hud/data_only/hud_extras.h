// The display's declared pieces: the peel cluster and station overlay, the tool strips and switches,
// the hint list, money and claw counters, the event alert plate, focus mode, badge stacking, two more
// badges, a mystery prompt and a crosshair preview. Authored data only.
#pragma once

#include "engine/locale/localized_string.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_group.h"
#include "frame/data_only/subtitle_cue.h"
#include "frame/input/input_action_reference.h"
#include "frame/input/input_glyph_set.h"
#include "frame/input/input_hint.h"
#include "potatoes/economy/potato_price_config.h"
#include "potatoes/peeling/data_only/peel_tool_records.h"
#include "presentation/hud/mail_indicator_hud.h"

#include <string>
#include <vector>

/// The peel cluster: bar, labels, stamina, floating ticks, the streak and the potato's running value.
class PeelHUD : public Component {
public:
    // Both tick constants belong to the class and stay out of the AUTHORED list, so they are the
    // same for every instance and are changed in code.
    static constexpr float TickLife = 0.9f;  ///< Seconds.
    static constexpr float TickRise = 44;    ///< Canvas units.

    // Held as a plain scene object, so this header needs no include for the session's own type.
    Ref<SceneObject> session;
    Ref<UiGroup> root;
    float fadeSpeed = 0;
    Ref<UiBox> barTrack;
    Ref<Image> peelFill, wasteFill;
    Ref<UiBox> thresholdMark;
    Ref<Image> rotFill, bloodFill;
    // The zero initialisers matter: a plain float, integer or bool member without one would hold
    // an indeterminate value until something is assigned.
    float fallbackThreshold = 0;
    Ref<Text> peeledLabel, wasteLabel, bloodLabel, rotLabel;
    Color rotColor, wasteColor, wasteFlashColor;
    Ref<UiBox> staminaRoot;
    Ref<UiGroup> staminaGroup;
    Ref<Image> staminaFill;
    Color staminaColor, exhaustedColor;
    float staminaIdleAlpha = 0, staminaLowPulseBelow = 0;
    Ref<UiBox> peelTickAnchor;
    Color peelTickColor, peeledFlashColor;
    float peelTickStep = 0, progressTickStep = 0;
    bool showFloatingTicks = false;
    Ref<UiBox> tickAnchor;
    Ref<Text> tickTemplate;
    AssetRef<PotatoPriceConfig> priceConfig;
    float tickMinDelta = 0;
    // A whole number of hundredths, so 250 means 2.50 rubles and no rounding creeps in. Its
    // neighbour tickMinDelta is a float, so the two limits are not in the same unit.
    int64_t tickMinMoney = 0;  ///< Hundredths of a ruble.
    float tickInterval = 0;
    Ref<SceneObject> comboFire;
    Ref<UiGroup> comboGroup;
    Ref<Image> comboFill;
    Ref<Text> comboBonusText, comboLabel;
    bool tintComboTextByTier = false;
    Ref<UiBox> comboTickAnchor;
    Ref<Text> valueText, gradeText;
    Color valueColor, valueRiseColor, valueDropColor;
    // The limits are expected to rise from S to C. With 0.05, 0.1, 0.2 and 0.3, a waste share of
    // 0.15 lies in B and 0.35 is past the last limit, which leaves it to F. That is why there are
    // five colours for four limits.
    float gradeS = 0, gradeA = 0, gradeB = 0, gradeC = 0;  ///< Waste shares at which the grades end.
    Color gradeSColor, gradeAColor, gradeBColor, gradeCColor, gradeFColor;
    // The list repeats the fields declared above by name, so renaming or removing a field means
    // editing both places, and a new authored field has to be added here too. The other components
    // follow the same pattern.
    AUTHORED(PeelHUD, session, root, fadeSpeed, barTrack, peelFill, wasteFill, thresholdMark, rotFill, bloodFill,
             fallbackThreshold, peeledLabel, wasteLabel, bloodLabel, rotLabel, rotColor, wasteColor, wasteFlashColor,
             staminaRoot, staminaGroup, staminaFill, staminaColor, exhaustedColor, staminaIdleAlpha,
             staminaLowPulseBelow, peelTickAnchor, peelTickColor, peeledFlashColor, peelTickStep, progressTickStep,
             showFloatingTicks, tickAnchor, tickTemplate, priceConfig, tickMinDelta, tickMinMoney, tickInterval,
             comboFire, comboGroup, comboFill, comboBonusText, comboLabel, tintComboTextByTier, comboTickAnchor,
             valueText, gradeText, valueColor, valueRiseColor, valueDropColor, gradeS, gradeA, gradeB, gradeC,
             gradeSColor, gradeAColor, gradeBColor, gradeCColor, gradeFColor)
};

/// The overlay at the peel station: the raw stock line and the sell basin's summary.
class PeelStationHUD : public Component {
public:
    Ref<SceneObject> session;
    AssetRef<PotatoPriceConfig> priceConfig;
    Ref<UiGroup> group;
    float fadeSpeed = 0;
    Ref<Text> rawLine;
    // The empty case has a text of its own, paired with rawEmptyColor, instead of reusing the
    // format with a zero.
    LocalizedString rawFormat, rawEmptyText;
    Color rawColor, rawEmptyColor;
    Ref<Text> priceLine, wasteLine, comboLine, bloodLine, totalLine, countLine;
    LocalizedString countFormat;
    Ref<Text> gradeText;
    // Held separately from the limits of PeelHUD, so changing one set does not move the other. The
    // fifth colour is called D here and F there.
    float gradeS = 0, gradeA = 0, gradeB = 0, gradeC = 0;
    Color gradeSColor, gradeAColor, gradeBColor, gradeCColor, gradeDColor, wasteColor, totalColor, comboColor;
    float refreshInterval = 0, acceptSlack = 0, fallbackThreshold = 0;
    AUTHORED(PeelStationHUD, session, priceConfig, group, fadeSpeed, rawLine, rawFormat, rawEmptyText, rawColor,
             rawEmptyColor, priceLine, wasteLine, comboLine, bloodLine, totalLine, countLine, countFormat, gradeText,
             gradeS, gradeA, gradeB, gradeC, gradeSColor, gradeAColor, gradeBColor, gradeCColor, gradeDColor,
             wasteColor, totalColor, comboColor, refreshInterval, acceptSlack, fallbackThreshold)
};

/// The knife slots shown while peeling.
class PeelToolHUD : public Component {
public:
    // Not the same type as ToolHUD::Slot: this one names its key only through fallbackKey, while
    // the other also carries an input action.
    struct Slot {
        Ref<UiBox> root;
        Ref<Image> background, activeOutline, icon;
        Ref<Text> nameText, label;
        Ref<Image> keyIcon;
        std::string fallbackKey;
        Ref<Image> sharpnessFill;
        // A slot is a plain value inside the slots vector, not a component, so its fields are
        // listed with RECORD in place of AUTHORED.
        RECORD(Slot, root, background, activeOutline, icon, nameText, label, keyIcon, fallbackKey, sharpnessFill)
    };

    Ref<SceneObject> peelSession, loadout;
    Ref<UiBox> panelRoot;
    std::vector<Ref<SceneObject>> hiddenWhileActive;
    // The number of slots comes from the data; the type sets no fixed count, and the vector starts
    // empty.
    std::vector<Slot> slots;
    Ref<Text> selectedNameText;
    Ref<Image> gamepadPrevKey, gamepadNextKey;
    Color activeColor, inactiveColor, lockedColor;
    AssetRef<Sprite> activeBackground, inactiveBackground;
    Color dullColor, edgeLowColor, edgeHighColor;
    // Starts at 0, not at the neutral 1, so even an unscaled active slot needs an authored value.
    float activeScale = 0;
    AssetRef<InputGlyphSet> glyphs;
    AUTHORED(PeelToolHUD, peelSession, loadout, panelRoot, hiddenWhileActive, slots, selectedNameText, gamepadPrevKey,
             gamepadNextKey, activeColor, inactiveColor, lockedColor, activeBackground, inactiveBackground, dullColor,
             edgeLowColor, edgeHighColor, activeScale, glyphs)
};

/// The hand-tool strip: one slot a tool with its key, lock and stored count.
class ToolHUD : public Component {
public:
    struct Slot {
        // Stored as a bare byte, so the type accepts 0 to 255 and does not check that the number
        // names an existing tool.
        uint8_t tool = 0;  ///< A player tool.
        Ref<UiBox> root;
        bool hideWhileLocked = false;
        Ref<Image> background, activeOutline, icon;
        Ref<Text> label;
        Ref<Image> keyIcon;
        Ref<Text> keyCap;
        InputActionReference action;
        std::string fallbackKey;
        // The text widget of this slot. ToolHUD has a member of the same name that is a localized
        // string, so moving code between the two scopes changes what the name means.
        Ref<Text> storedText;
        RECORD(Slot, tool, root, hideWhileLocked, background, activeOutline, icon, label, keyIcon, keyCap, action,
               fallbackKey, storedText)
    };

    Ref<SceneObject> switcher, collector, bucket;
    std::vector<Slot> slots;
    Color activeColor, inactiveColor, lockedColor;
    AssetRef<Sprite> activeBackground, inactiveBackground;
    float activeScale = 0;
    AssetRef<InputGlyphSet> glyphs;
    Ref<UiBox> padCycleRoot;
    Ref<Image> padPrevIcon, padNextIcon;
    // Stepping through the tools has two actions of its own, separate from the action each slot
    // holds for direct choice.
    InputActionReference toolPrevAction, toolNextAction;
    LocalizedString storedText;
    Color storedFullColor;
    float spotlightScale = 0;
    // The single 0 fills both components, giving an offset of (0, 0).
    Vec2 spotlightOffset{0};
    float spotlightFlightTime = 0;
    AUTHORED(ToolHUD, switcher, collector, bucket, slots, activeColor, inactiveColor, lockedColor, activeBackground,
             inactiveBackground, activeScale, glyphs, padCycleRoot, padPrevIcon, padNextIcon, toolPrevAction,
             toolNextAction, storedText, storedFullColor, spotlightScale, spotlightOffset, spotlightFlightTime)
};

/// The switch widget of one peel toggle.
class AutoRotateHUD : public Component {
public:
    // The instance's kind says which toggle it stands for, not the class name; AutoRotate is
    // merely the default.
    PeelToggleKind kind = PeelToggleKind::AutoRotate;
    AssetRef<InputGlyphSet> glyphs;
    InputActionReference action;
    std::string fallbackKey;
    Ref<UiGroup> group;
    Ref<Image> keyIcon;
    Ref<Text> keyText;
    // The key's caption and the switch's label are separate localized strings, each with its own
    // text widget.
    LocalizedString keyTextFormat;
    LocalizedString label;
    Ref<Text> labelText;
    Ref<Image> track;
    Ref<UiBox> knob;
    Ref<Image> lockIcon;
    Color trackOffColor, trackOnColor;
    float lockedAlpha = 0, knobTravel = 0, animateSpeed = 0;
    std::vector<Ref<UiBox>> pushedUp;
    float pushDistance = 0, pushSpacing = 0, riseDistance = 0, slideTime = 0, spotlightScale = 0;
    Vec2 spotlightOffset{0};
    float spotlightFlightTime = 0;
    AUTHORED(AutoRotateHUD, kind, glyphs, action, fallbackKey, group, keyIcon, keyText, keyTextFormat, label, labelText,
             track, knob, lockIcon, trackOffColor, trackOnColor, lockedAlpha, knobTravel, animateSpeed, pushedUp,
             pushDistance, pushSpacing, riseDistance, slideTime, spotlightScale, spotlightOffset, spotlightFlightTime)
};

/// The list of contextual input hints.
class InputHintHUD : public Component {
public:
    // One key for the whole class, outside the AUTHORED list, so separate hint lists can't be
    // given different keys in data.
    static constexpr const char* StandingSeenPrefKey = "Hints.StandingSeen";

    struct StaticHint {
        // Localized here, whereas the InputHint lists sent in events carry their label as a ready
        // string.
        LocalizedString label;
        InputActionReference action;
        RECORD(StaticHint, label, action)
    };

    AssetRef<InputGlyphSet> glyphs;
    Ref<SceneObject> rowTemplate;
    Ref<UiBox> container;
    int32_t maxRows = 0;
    bool alwaysOn = false;
    float firstRunShowTime = 0, schemeSwitchShowTime = 0, standingFadeTime = 0, visibleAlpha = 0;
    AUTHORED(InputHintHUD, glyphs, rowTemplate, container, maxRows, alwaysOn, firstRunShowTime, schemeSwitchShowTime,
             standingFadeTime, visibleAlpha)
};

/// A group of hints for the hint list.
struct InputHintGroupEvent {
    std::string GroupId;
    // Signed, so a group can be ranked below the default of 0 as well as above it.
    int32_t Priority = 0;
    std::vector<InputHint> Hints;
    // Off by default: a sender has to ask for the standing hints to be hidden.
    bool HideStandingHints = false;
};

/// A hint row placed in the world.
class WorldInputHint : public Component {
public:
    AssetRef<InputGlyphSet> glyphs;
    Ref<SceneObject> row;
    Ref<SceneObject> hold;  ///< An optional hold tag.
    float fadeSpeed = 0;
    AUTHORED(WorldInputHint, glyphs, row, hold, fadeSpeed)
};

/// The money counter.
class CurrencyHUD : public Component {
public:
    Ref<Text> balanceText;
    LocalizedString prefix;
    // Spending, gaining and debt each have their own colour, so the sign of a change and the sign
    // of the balance can be told apart.
    Color spendColor;
    float flashSeconds = 0, punchScale = 0;
    Ref<Text> spendDeltaText;
    float deltaSeconds = 0, deltaDrop = 0;
    Color gainColor, debtColor;
    AUTHORED(CurrencyHUD, balanceText, prefix, spendColor, flashSeconds, punchScale, spendDeltaText, deltaSeconds,
             deltaDrop, gainColor, debtColor)
};

/// The claw's load counter.
class ClawLoadHUD : public Component {
public:
    Ref<Text> countText;
    Ref<Image> fill;
    Ref<UiGroup> group;
    Color idleColor, fullColor;
    float fadeSpeed = 0, fillRate = 0;
    AUTHORED(ClawLoadHUD, countText, fill, group, idleColor, fullColor, fadeSpeed, fillRate)
};

/// The alert plate of a running special event.
class EventAlertHUD : public Component {
public:
    Ref<UiGroup> group;
    Ref<UiBox> shakeRoot;
    Ref<Image> badge, badgeFill, badgeMark;
    Ref<Text> titleText, progressText;
    Ref<Image> progressFill;
    Ref<SceneObject> progressBar;
    Ref<Text> rewardText;
    // The widths form a range, so minWidth must not exceed maxWidth. At the defaults it collapses
    // to a single width of 0, which makes authoring both necessary.
    float rewardHeight = 0, minWidth = 0, maxWidth = 0;
    Color alertColor, alertBlinkColor, titleColor, doneColor;
    float pulseRate = 0, pulseScale = 0, slamScale = 0, shakeInterval = 0, shakeTime = 0, shakeAmplitude = 0;
    float fadeSpeed = 0;
    float doneHold = 0;  ///< Seconds.
    AUTHORED(EventAlertHUD, group, shakeRoot, badge, badgeFill, badgeMark, titleText, progressText, progressFill,
             progressBar, rewardText, rewardHeight, minWidth, maxWidth, alertColor, alertBlinkColor, titleColor,
             doneColor, pulseRate, pulseScale, slamScale, shakeInterval, shakeTime, shakeAmplitude, fadeSpeed, doneHold)
};

/// Focus mode: a toggle that fades the whole display out and back.
class HudFocusToggle : public Component {
public:
    // Equal to 1/1024, a power of two that a float holds exactly. It is above zero, so a test for
    // a positive alpha still passes, yet on an 8-bit channel it comes to about 0.25 of a step and
    // rounds to nothing visible.
    static constexpr float HintsFloorAlpha = 0.0009765625f;

    Ref<UiGroup> hudRoot;
    InputActionReference toggleAction;
    float fadeSpeed = 0;
    Ref<UiGroup> widgetGroup;
    float focusedWidgetAlpha = 0, widgetHoldTime = 0;
    Ref<Image> track;
    Ref<UiBox> knob;
    AssetRef<InputGlyphSet> glyphs;
    Ref<Image> keyIcon;
    Ref<Text> keyText;
    LocalizedString keyTextFormat;
    SubtitleCue firstUseLine;
    float firstUseLineDuration = 0;
    Color trackOffColor, trackOnColor;
    float knobTravel = 0;
    std::vector<Ref<UiGroup>> moneyWidgets;
    AUTHORED(HudFocusToggle, hudRoot, toggleAction, fadeSpeed, widgetGroup, focusedWidgetAlpha, widgetHoldTime, track,
             knob, glyphs, keyIcon, keyText, keyTextFormat, firstUseLine, firstUseLineDuration, trackOffColor,
             trackOnColor, knobTravel, moneyWidgets)
};

/// Stacks badges in a column under the quest card.
class HudBadgeStack : public Component {
public:
    // The vector keeps the authored order of the badges.
    std::vector<Ref<UiBox>> badges;
    Ref<UiBox> firstSlot;
    float spacing = 0;
    Ref<UiBox> below;
    Ref<UiGroup> belowGroup;
    float belowGap = 0;
    AUTHORED(HudBadgeStack, badges, firstSlot, spacing, below, belowGroup, belowGap)
};

/// A badge offering the repile key once the quota is nearly done; it never shows in this build.
class RepileIndicatorHUD : public MailIndicatorHUD {
public:
    AssetRef<InputGlyphSet> glyphs;
    Ref<Image> keyIcon;
    Ref<Text> keyText;
    std::string keyColorHex;
    Ref<Image> holdFill;
    int32_t showBelowLeft = 0;
    float holdSeconds = 0;
    // Names the base class before the fields this class adds; the fields of MailIndicatorHUD are
    // not repeated.
    AUTHORED_EXTENDS(RepileIndicatorHUD, MailIndicatorHUD, glyphs, keyIcon, keyText, keyColorHex, holdFill,
                     showBelowLeft, holdSeconds)

protected:
    // The answer is constant and reads no field, so no authored value of showBelowLeft can bring
    // the badge up.
    bool ShouldShow() const override { return false; }
};

/// A badge of the smoking habit; it never shows in this build.
class SmokeIndicatorHUD : public MailIndicatorHUD {
public:
    // With no fields of its own, the list names only the type and its base.
    AUTHORED_EXTENDS(SmokeIndicatorHUD, MailIndicatorHUD)

protected:
    bool ShouldShow() const override { return false; }
};

/// A fading, gently pulsing prompt line.
class MysteryPromptHUD : public Component {
public:
    Ref<SceneObject> peelSession;
    Ref<UiGroup> group;
    Ref<Text> label;
    LocalizedString prompt;
    // The same four names as in CenterPromptHUD, but starting at 0 instead of 0.35, 4, 0.15 and 3.
    // By the arithmetic used there, a fade speed of 0 would never move the alpha and a pulse depth
    // of 0 would hold it steady.
    float showDelay = 0, fadeSpeed = 0, pulseDepth = 0, pulseSpeed = 0;
    AUTHORED(MysteryPromptHUD, peelSession, group, label, prompt, showDelay, fadeSpeed, pulseDepth, pulseSpeed)
};

/// A preview of the crosshair that follows the display's scale.
class CrosshairPreview : public Component {
public:
    Ref<Image> dot;
    AssetRef<Sprite> circleSprite;
    // As the base for scaling, a size of 8 corresponds to 12 at 150 %.
    float baseSize = 0;  ///< The dot's size at 100 %.
    // Starts fully transparent, so a visible dot needs an authored value.
    float alpha = 0;
    AUTHORED(CrosshairPreview, dot, circleSprite, baseSize, alpha)
};
