// The menus' declared pieces: credits pages, records rows, the journal, information popups, the
// troubleshooting page, an on-screen keyboard, the rank-up plate, selection and button effects, gamepad
// navigation helpers, the guide overlay and a screen fade. Authored data only.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_container.h"
#include "engine/locale/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_pane.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_group.h"
#include "frame/data_only/info_popup_content.h"
#include "frame/input/input_glyph_set.h"
#include "frame/panels/ui_panel.h"

#include <string>
#include <vector>

/// Routes between the credits page and the page of credited outside works.
class CreditsPanelController : public Component {
public:
    // Both pages are held as whole scene objects, so this component knows nothing of the rows or
    // texts inside them.
    Ref<SceneObject> creditsPage, thirdPartyPage;
    Ref<SceneObject> mainMenuController;  ///< Optional.
    AUTHORED(CreditsPanelController, creditsPage, thirdPartyPage, mainMenuController)
};

/// Credited outside works by section under tabs, each with author, licence and source.
class ThirdPartyCreditsPage : public Component {
public:
    // The values run from 0 to 3 in this order. The name list after the class repeats the same
    // four entries, so a new licence has to be added in both places.
    enum class License : int32_t { CcBy4, Cc0, SketchfabStandard, PublicDomain };

    // Work has to stand before Section, which holds a vector of it.
    struct Work {
        std::string title, author;
        // Kept apart from the author, so a work can carry both; nothing here makes one exclude the
        // other.
        bool traditional = false;
        // A work whose licence is left out counts as CcBy4, not as public domain.
        License license = License::CcBy4;
        std::string source;
        bool modified = false;
        RECORD(Work, title, author, traditional, license, source, modified)
    };
    // Works are held by value, so copying a section copies its whole list of works.
    struct Section {
        std::string name;
        std::vector<Work> works;
        RECORD(Section, name, works)
    };

    std::vector<Section> sections;
    Ref<ScrollPane> scrollRect;
    Ref<SceneObject> rowTemplate;
    // A list of its own beside the sections; nothing here ties the number of tabs to the number of
    // sections.
    std::vector<Ref<Button>> tabButtons;
    Color tabActiveColor, tabInactiveColor, tabActiveTextColor, tabInactiveTextColor;
    Ref<Text> gamepadLegend;
    LocalizedString traditionalLabel, publicDomainLabel, modifiedLabel, licenseLine, sourceLine, tabsLabel;
    LocalizedString backLabel;
    AUTHORED(ThirdPartyCreditsPage, sections, scrollRect, rowTemplate, tabButtons, tabActiveColor, tabInactiveColor,
             tabActiveTextColor, tabInactiveTextColor, gamepadLegend, traditionalLabel, publicDomainLabel,
             modifiedLabel, licenseLine, sourceLine, tabsLabel, backLabel)
};
// The enum is named through its class, so this line can only follow the class definition.
ENUM_NAMES(ThirdPartyCreditsPage::License, CcBy4, Cc0, SketchfabStandard, PublicDomain)

/// One records row.
class LeaderboardRow : public Component {
public:
    // The row holds only widget references and no score, rank or name as data, so whoever fills it
    // has to bring those values.
    Ref<Image> plate, rankBadge;
    Ref<Text> rankText;
    Ref<Image> avatar;
    Ref<Text> initialText, nameText, scoreText, detailText;
    Ref<Image> largeAvatar;
    AUTHORED(LeaderboardRow, plate, rankBadge, rankText, avatar, initialText, nameText, scoreText, detailText,
             largeAvatar)
};

/// The journal: quest pages, owned upgrades, found items and skills, under tabs.
class JournalPanel : public UIPanel {
public:
    // Numbered from 0 to 3, in the same order as the four named tab buttons and the four page
    // objects below.
    enum class Tab : int32_t { Objectives, Upgrades, Collection, Skills };

    Ref<Button> closeButton;
    // The panel has this list as well as four named buttons, each authored separately. A change to
    // the tabs has to keep the two in agreement.
    std::vector<Ref<Button>> tabButtons;
    Ref<SceneObject> tabTemplate;
    Ref<UiBox> tabContainer;
    Ref<Button> tabObjectives, tabUpgrades, tabCollection, tabSkills;
    // Both tabs are off unless authored on. Objectives and skills have no such switch.
    bool showUpgradesTab = false, showCollectionTab = false;
    Ref<SceneObject> skillsTabBadge;
    Color tabActiveColor, tabInactiveColor;
    AssetRef<Sprite> tabActiveSprite, tabInactiveSprite;
    Color tabActiveTextColor, tabInactiveTextColor;
    // Tinting, raising and sounds start switched off or at zero, so a panel without authored
    // values for them asks for none of these effects.
    bool tintTabIcons = false;
    float activeTabRaise = 0;
    bool playSounds = false;
    float pagePitchSpread = 0;
    // The pages share one pattern: a page object, a row template and a container for the rows. The
    // objectives page adds further template and container pairs for objectives and rewards.
    Ref<SceneObject> objectivesPage, pageRowTemplate;
    Ref<UiBox> pageRowContainer;
    Ref<Text> detailTitle, detailPage, detailFlavor, progressHeader;
    Ref<SceneObject> objectiveRowTemplate;
    Ref<UiBox> objectiveContainer;
    Ref<Text> rewardHeader;
    Ref<SceneObject> rewardRowTemplate;
    Ref<UiBox> rewardContainer;
    Ref<Text> lockedText;
    AssetRef<Sprite> moneyRewardSprite;
    Ref<SceneObject> upgradesPage, upgradeRowTemplate;
    Ref<UiBox> upgradeContainer;
    Ref<Text> upgradesEmptyText;
    Ref<SceneObject> upgradeDetail;
    Ref<Text> upgradeDetailTitle, upgradeDetailDescription, upgradeDetailLevel;
    Ref<Image> upgradeDetailIcon;
    // The two stamps are separate objects, so each can be shown or hidden without touching the
    // other.
    Ref<SceneObject> upgradeDetailPerkStamp, upgradeDetailIssuedStamp;
    Ref<Text> upgradeDetailSource;
    Ref<SceneObject> collectionPage, itemRowTemplate;
    Ref<UiBox> itemContainer;
    // The sprite and tint for an unknown item belong to the panel, so one pair serves the whole
    // collection.
    AssetRef<Sprite> unknownItemSprite;
    Color unknownItemTint;
    Ref<SceneObject> itemDetail;
    Ref<Text> itemDetailTitle, itemDetailDescription, itemDetailCount;
    Ref<Image> itemDetailIcon;
    Ref<SceneObject> itemDetailFoundStamp, itemDetailLockedStamp;
    Ref<SceneObject> skillsPage, skillRowTemplate;
    Ref<UiBox> skillContainer;
    Ref<Text> skillPointsText;
    Color skillPointsReadyColor;
    Ref<SceneObject> skillDetail;
    Ref<Text> skillDetailTitle, skillDetailDescription, skillDetailLevel, skillDetailCost;
    // The button, its label and its key picture are separate references, so a change to the learn
    // state may have to touch all three.
    Ref<Button> skillLearnButton;
    Ref<Text> skillLearnLabel;
    Ref<Image> skillLearnKeyIcon;
    AssetRef<InputGlyphSet> glyphs;
    Color learnReadyColor, learnReadyTextColor, skillLockedTint;
    // The base class is named first and the panel's own fields after it. A new field has to be
    // added to this list too.
    AUTHORED_EXTENDS(JournalPanel, UIPanel, closeButton, tabButtons, tabTemplate, tabContainer, tabObjectives,
                     tabUpgrades, tabCollection, tabSkills, showUpgradesTab, showCollectionTab, skillsTabBadge,
                     tabActiveColor, tabInactiveColor, tabActiveSprite, tabInactiveSprite, tabActiveTextColor,
                     tabInactiveTextColor, tintTabIcons, activeTabRaise, playSounds, pagePitchSpread, objectivesPage,
                     pageRowTemplate, pageRowContainer, detailTitle, detailPage, detailFlavor, progressHeader,
                     objectiveRowTemplate, objectiveContainer, rewardHeader, rewardRowTemplate, rewardContainer,
                     lockedText, moneyRewardSprite, upgradesPage, upgradeRowTemplate, upgradeContainer,
                     upgradesEmptyText, upgradeDetail, upgradeDetailTitle, upgradeDetailDescription, upgradeDetailLevel,
                     upgradeDetailIcon, upgradeDetailPerkStamp, upgradeDetailIssuedStamp, upgradeDetailSource,
                     collectionPage, itemRowTemplate, itemContainer, unknownItemSprite, unknownItemTint, itemDetail,
                     itemDetailTitle, itemDetailDescription, itemDetailCount, itemDetailIcon, itemDetailFoundStamp,
                     itemDetailLockedStamp, skillsPage, skillRowTemplate, skillContainer, skillPointsText,
                     skillPointsReadyColor, skillDetail, skillDetailTitle, skillDetailDescription, skillDetailLevel,
                     skillDetailCost, skillLearnButton, skillLearnLabel, skillLearnKeyIcon, glyphs, learnReadyColor,
                     learnReadyTextColor, skillLockedTint)

    bool WearsPhoneSkin() const override { return true; }
};

/// One journal list row.
class JournalRow : public Component {
public:
    Ref<Image> icon;
    Ref<Text> label, subLabel;
    // Concerns rows without a second line of text, and is off unless authored.
    bool centerLabelWithoutSub = false;
    Ref<Text> indexLabel;
    // Four independent marks; nothing in the row stops several from being shown together.
    Ref<SceneObject> check, lockTag, activeTag, badge;
    Ref<Button> button;
    Ref<Image> background;
    Color selectedColor, selectedTextColor;
    AssetRef<Sprite> selectedSprite;
    Ref<SceneObject> selectedObject;
    // An alpha of 0 is fully transparent, so a row that should stay readable while dimmed needs an
    // authored value.
    float dimmedAlpha = 0;
    AUTHORED(JournalRow, icon, label, subLabel, centerLabelWithoutSub, indexLabel, check, lockTag, activeTag, badge,
             button, background, selectedColor, selectedTextColor, selectedSprite, selectedObject, dimmedAlpha)
};

/// Would toggle the journal.
class JournalToggle : public Component {
public:
    // The list is empty: an object carries this component by its type alone, with no settings.
    AUTHORED(JournalToggle)
};

/// A modal information popup: title, body, picture and an acknowledge button.
class InfoPopupPanel : public UIPanel {
public:
    // The panel refers only to the widgets; the words and picture of a popup are not among its
    // fields.
    Ref<Text> titleText, bodyText;
    Ref<Image> image;
    Ref<Button> acknowledgeButton;
    Ref<Text> acknowledgeLabel;
    LocalizedString defaultButtonLabel;
    AUTHORED_EXTENDS(InfoPopupPanel, UIPanel, titleText, bodyText, image, acknowledgeButton, acknowledgeLabel,
                     defaultButtonLabel)
};

/// The troubleshooting page of the pause menu.
class TroubleshootPanel : public Component {
public:
    // Pairs a button with its label, so a caption can be changed together with the control it
    // belongs to. The copy-address entry of the mail prompt uses the same pair.
    struct Row {
        Ref<Button> button;
        Ref<Text> label;
        RECORD(Row, button, label)
    };

    Row unstuckRow, wheelbarrowRow, sacksRow, repileRow, reportBugRow, reportTranslationRow;
    Ref<Button> backButton;
    Ref<UiBox> content;
    Ref<SceneObject> mailPrompt;
    Ref<Button> gmailButton, outlookButton, mailAppButton;
    Row copyAddressRow;
    Ref<Button> mailCancelButton;
    // Held as plain scene objects; TroubleshootActions is declared only further down, and the
    // component has to be looked up on the object.
    Ref<SceneObject> actions, pileRecovery;
    // The addresses are plain strings and the same in every language, while the subjects and the
    // mail body are localized.
    std::string bugAddress, translationAddress;
    LocalizedString unstuckLabel, unstuckUnavailable, wheelbarrowLabel, wheelbarrowDone, wheelbarrowNone;
    LocalizedString sacksLabel, sacksResult, sacksNone, repileLabel, repileResult, repileNone;
    LocalizedString reportBugLabel, reportTranslationLabel, reportFailed, bugSubject, translationSubject;
    LocalizedString mailBody, copyAddressLabel, addressCopied, cooldownFormat;
    AUTHORED(TroubleshootPanel, unstuckRow, wheelbarrowRow, sacksRow, repileRow, reportBugRow, reportTranslationRow,
             backButton, content, mailPrompt, gmailButton, outlookButton, mailAppButton, copyAddressRow,
             mailCancelButton, actions, pileRecovery, bugAddress, translationAddress, unstuckLabel, unstuckUnavailable,
             wheelbarrowLabel, wheelbarrowDone, wheelbarrowNone, sacksLabel, sacksResult, sacksNone, repileLabel,
             repileResult, repileNone, reportBugLabel, reportTranslationLabel, reportFailed, bugSubject,
             translationSubject, mailBody, copyAddressLabel, addressCopied, cooldownFormat)
};

/// The fixes behind the troubleshooting rows.
class TroubleshootActions : public Component {
public:
    // Done is the zero value, so a value-initialised outcome reads as success. Set one explicitly
    // on every path that can fail.
    enum class Outcome : int32_t { Done, Nothing, Cooldown, Unavailable };

    // Each fix has its own duration, and 0 means no waiting time.
    float unstuckCooldown = 0, wheelbarrowCooldown = 0, sacksCooldown = 0;  ///< Seconds.
    Ref<SceneObject> entrance;
    Ref<Transform> sackDropPoint;
    float sackKeepRadius = 0;
    // Zero until authored, so code that divides by it to lay out rows needs a positive value
    // first.
    int32_t sacksPerRow = 0;
    float sackSpacing = 0, sackGroundProbe = 0;
    LayerMask sackGroundMask;
    AUTHORED(TroubleshootActions, unstuckCooldown, wheelbarrowCooldown, sacksCooldown, entrance, sackDropPoint,
             sackKeepRadius, sacksPerRow, sackSpacing, sackGroundProbe, sackGroundMask)
};

/// The cooldown keys of the fixes.
namespace TroubleshootCooldowns {
// These are character pointers, so comparing two of them with == compares addresses and not
// letters. Compare them as std::string or with strcmp.
inline constexpr const char* Unstuck = "unstuck";
inline constexpr const char* Wheelbarrow = "wheelbarrow";
inline constexpr const char* Sacks = "sacks";
inline constexpr const char* Repile = "repile";
}  // namespace TroubleshootCooldowns

/// Would open the privacy policy page; the game opens no connection.
class PrivacyPolicyLink : public Component {
public:
    AUTHORED(PrivacyPolicyLink)
};

/// A modal on-screen keyboard for text entry.
class OnScreenKeyboard : public Component {
public:
    // Ten characters with zero first. It is a class constant, so it is not in the authored list.
    static constexpr const char* Digits = "0123456789";

    Ref<SceneObject> root;
    Ref<Text> titleText, valueText;
    // The grid and the template serve the repeated character keys, while the five keys with
    // special functions below are buttons of their own.
    Ref<UiBox> keyGrid;
    Ref<SceneObject> keyTemplate;
    Ref<Button> spaceButton, backspaceButton, shiftButton, doneButton, cancelButton;
    AUTHORED(OnScreenKeyboard, root, titleText, valueText, keyGrid, keyTemplate, spaceButton, backspaceButton,
             shiftButton, doneButton, cancelButton)
};

/// The rank-up plate that fades in with a punch, holds and fades out.
class RankUpOverlay : public Component {
public:
    Ref<UiGroup> group;
    Ref<UiBox> content;
    Ref<Text> titleText, rankText, hintText;
    // The stages follow one another, so the time on screen is the sum of the first three: 0.3, 2
    // and 0.5 make 2.8. The punch scale is a size and adds no time.
    float fadeIn = 0, hold = 0, fadeOut = 0, punchScale = 0;
    // A sound named by key, unlike the menu effects below, which refer to their clips directly.
    std::string soundKey;
    AUTHORED(RankUpOverlay, group, content, titleText, rankText, hintText, fadeIn, hold, fadeOut, punchScale, soundKey)
};

/// The main menu's selection arrow, row colours, intro animation and sounds.
class MainMenuSelectionFX : public Component {
public:
    // A slight growth: a row 200 units wide becomes 205. It is fixed in code and cannot be
    // authored.
    static constexpr float SelectedScale = 1.025f;

    // Has no RECORD line and no place in the authored list, so its contents do not come from the
    // authored data.
    struct MenuItem {
        Ref<Button> button;
        Ref<Image> background;
        Ref<Text> label;
        Ref<UiGroup> canvasGroup;
        Vec3 baseScale{1};
    };

    Ref<UiBox> mainPanel, arrow, commandRail;
    Color normalTextColor, selectedTextColor, selectionColor;
    float transitionDuration = 0, introItemDuration = 0, introStagger = 0, introStartScale = 0;
    AssetRef<AudioClip> navigateSound, confirmSound;
    // The volumes start at 0, so authoring a clip is not enough to hear it; its volume has to be
    // set as well.
    float navigateVolume = 0, navigateSoundCooldown = 0, confirmVolume = 0;
    std::string output;
    float commandRailHoverScale = 0, commandRailHoverDuration = 0;
    AUTHORED(MainMenuSelectionFX, mainPanel, arrow, commandRail, normalTextColor, selectedTextColor, selectionColor,
             transitionDuration, introItemDuration, introStagger, introStartScale, navigateSound, confirmSound,
             navigateVolume, navigateSoundCooldown, confirmVolume, output, commandRailHoverScale,
             commandRailHoverDuration)
};

/// Button feedback: hover and press scale, a brighter label, and sounds.
class UIButtonFx : public Component {
public:
    // The switch is separate from the factors below, which start at 0 and not at 1. Turning it on
    // calls for an authored hover scale too, since a factor of 0 shrinks a control to nothing.
    bool scaleOnHover = false;
    float hoverScale = 0, pressedScale = 0, hoverRise = 0;
    Ref<UiBox> target;
    Ref<Text> label;
    float labelHoverBrightness = 0;
    bool playHoverSound = false, playClickSound = false;
    // The two clips share one override volume but have separate pitch spreads.
    AssetRef<AudioClip> hoverClipOverride, clickClipOverride;
    float overrideVolume = 0, hoverPitchSpread = 0, clickPitchSpread = 0;
    float hoverCueMinGap = 0;  ///< Seconds between hover cues anywhere in the interface.
    AUTHORED(UIButtonFx, scaleOnHover, hoverScale, pressedScale, hoverRise, target, label, labelHoverBrightness,
             playHoverSound, playClickSound, hoverClipOverride, clickClipOverride, overrideVolume, hoverPitchSpread,
             clickPitchSpread, hoverCueMinGap)
};

/// A frame around the selected control.
class UIFocusFrame : public Component {
public:
    // The frame's measures are constants, so they are the same for every instance and the authored
    // list stays empty.
    static constexpr float Thickness = 5, Padding = 8, TickPitchSpread = 0.14f;
    static constexpr int32_t SortOrder = 500;
    AUTHORED(UIFocusFrame)
};

/// Keeps the selected item of a scroll view in sight.
class ScrollRectFocusFollow : public Component {
public:
    // Zero leaves no extra room between the selected item and the edge of the view.
    float margin = 0;
    AUTHORED(ScrollRectFocusFollow, margin)
};

/// Scrolls a scroll view with the stick.
class ScrollRectPadScroll : public Component {
public:
    // With a dead zone of 0 even the slight drift of a resting stick counts as input, so a real
    // value should be authored.
    float speed = 0, deadZone = 0;
    AUTHORED(ScrollRectPadScroll, speed, deadZone)
};

/// Vertical gamepad navigation through a list of controls, with exits at both ends.
class VerticalNavigationChain : public Component {
public:
    // Only the controls around the chain are stored here. The chain's own members are not among
    // the fields.
    Ref<Selectable> exitDown, exitUp, returnUpFrom;
    AUTHORED(VerticalNavigationChain, exitDown, exitUp, returnUpFrom)
};

/// Marks a control as the partner of another in a navigation chain.
class NavigationChainSidekick : public Component {
public:
    // The link is stored on this side only; the partner gets no reference back from this
    // component.
    Ref<Selectable> partner;
    AUTHORED(NavigationChainSidekick, partner)
};

/// The guide overlay: a dimmed screen around a target, a callout and a key row.
class UIGuideOverlay : public Component {
public:
    Ref<Canvas> canvas;
    Ref<UiGroup> group;
    // Four strips leave the target uncovered in the middle, which a single full-screen image could
    // not do without a hole.
    Ref<Image> dimTop, dimBottom, dimLeft, dimRight;
    Ref<UiBox> callout, arrow, arrowSlot;
    float arrowDownAngle = 0;
    Ref<Text> calloutText;
    Ref<UiBox> keyRow;
    AssetRef<InputGlyphSet> glyphs;
    float padding = 0, calloutGap = 0;
    Ref<UiBox> promptAnchor;
    float fadeSeconds = 0, bobAmplitude = 0, bobSpeed = 0;
    // A separate list from the four strips above; nothing here fills one from the other.
    std::vector<Ref<Image>> dimImages;
    AUTHORED(UIGuideOverlay, canvas, group, dimTop, dimBottom, dimLeft, dimRight, callout, arrow, arrowSlot,
             arrowDownAngle, calloutText, keyRow, glyphs, padding, calloutGap, promptAnchor, fadeSeconds, bobAmplitude,
             bobSpeed, dimImages)

    /// The overlay that shows, if any; nothing shows one in this build.
    static UIGuideOverlay* Instance() { return s_instance; }
    // Simply replaces the pointer: the last caller wins, null clears it, and the overlay replaced
    // is neither hidden nor destroyed.
    static void SetInstance(UIGuideOverlay* overlay) { s_instance = overlay; }
    /// Whether a visible overlay holds its panel: escape and the gamepad's cancel then do nothing.
    static bool HoldsPanel() { return s_instance && s_instance->_visible && s_instance->_holdsPanel; }

private:
    // Clears the shared pointer only if it still points here. If overlay B has replaced A,
    // destroying A leaves B in place; without the check B would be lost, and without the reset a
    // destroyed overlay would leave a dangling pointer.
    void Destroyed() override {
        if (s_instance == this) s_instance = nullptr;
    }

    // Inline, so every file that includes this header shares one pointer. It does not own the
    // overlay.
    static inline UIGuideOverlay* s_instance = nullptr;
    // Both must be true for HoldsPanel, so an overlay can be visible without blocking the cancel
    // keys.
    bool _visible = false, _holdsPanel = false;
};

/// A full-screen fade with a tint.
class ScreenFade : public Component {
public:
    // No authored fields, so the tint and timing cannot be set through this component's data.
    AUTHORED(ScreenFade)
};

/// Marks a text left out of the text tables, with the reason.
class NonLocalizedText : public Component {
public:
    // Empty by default, so a marker without a reason has to be noticed by whoever reads it.
    std::string reason;
    AUTHORED(NonLocalizedText, reason)
};

/// Writes the program's version into a label.
class GameVersionLabel : public Component {
public:
    // The format is localized, so each language can place the version where its wording needs it.
    LocalizedString format;  ///< With {0} for the version.
    AUTHORED(GameVersionLabel, format)
};
