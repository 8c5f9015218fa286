// The panel in which the player changes every setting. It holds two records: the saved one (stored, and
// in force when the menu opened) and the pending one (what the controls show). Every change of a control
// writes the pending record and previews it at once through the settings service; Save commits it,
// Revert and the two resets rewrite it, and leaving with edits asks first. The rows, tabs and prompts are
// content; the menu builds the option lists, and on the phone a graphics block of large cards in place
// of the display rows, with rows and buttons restyled for a thumb.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/option_stepper.h"
#include "engine/ui/scroll_pane.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "frame/panels/ui_panel.h"
#include "persistence/settings/game_settings.h"
#include "persistence/settings/settings_confirm_panel.h"

#include <set>
#include <string>
#include <vector>

class SettingsService;

class SettingsMenu : public UIPanel {
public:
    Ref<Button> exitButton, saveButton, revertButton, resetDefaultsButton, resetTabButton;
    Ref<ScrollPane> scrollRect;
    std::vector<Ref<Button>> tabButtons;     ///< One a section, in the order of `sectionHeaders`.
    std::vector<Ref<UiBox>> sectionHeaders;  ///< Header rows inside the rows list.
    Color tabActiveColor{1, 1, 1, 1}, tabInactiveColor{1, 1, 1, 1};
    Color tabActiveTextColor{0, 0, 0, 1}, tabInactiveTextColor{0, 0, 0, 1};
    Ref<OptionStepper> languageDropdown;
    Ref<Slider> hudScaleSlider;
    Ref<Toggle> peelHudToggle;
    Ref<OptionStepper> crosshairColorDropdown;
    Ref<Slider> crosshairSizeSlider;
    Ref<OptionStepper> crosshairShapeDropdown;
    Ref<Slider> subtitleSizeSlider, subtitleBackgroundSlider;
    Ref<OptionStepper> cameraShakeDropdown;
    Ref<Toggle> reduceFlashingToggle;
    Ref<Slider> peelStrictnessSlider;
    Ref<SceneObject> peelStrictnessLockNote;  ///< Shown in place of the slider on a Hard shift.
    std::vector<Ref<SceneObject>> peelStrictnessHideWhenLocked;
    Ref<Button> switchToNormalButton;
    Ref<SettingsConfirmPanel> difficultyPrompt;
    Ref<OptionStepper> resolutionDropdown, windowModeDropdown, qualityDropdown;
    Ref<Toggle> vsyncToggle;  ///< Never interactable.
    Ref<OptionStepper> fpsDropdown;
    Ref<Slider> gammaSlider, mouseSensitivitySlider;
    Ref<Toggle> inputHintsToggle;
    Ref<Slider> gamepadSensitivitySlider;
    Ref<Toggle> invertYToggle;
    Ref<Slider> fovSlider, cameraSmoothingSlider;
    Ref<Slider> masterVolumeSlider, musicVolumeSlider, sfxVolumeSlider, ambientVolumeSlider, voiceVolumeSlider;
    Ref<SettingsConfirmPanel> confirmPanel;  ///< Keep or roll back a changed display, with a countdown.
    float confirmSeconds = 0;                ///< Seconds before an unconfirmed display change rolls back.
    Ref<SettingsConfirmPanel> unsavedPrompt;
    Ref<UiBox> sheet;  ///< The paper that holds tabs, rows and footer, kept inside the screen's safe area.
    AUTHORED_EXTENDS(SettingsMenu, UIPanel, exitButton, saveButton, revertButton, resetDefaultsButton, resetTabButton,
                     scrollRect, tabButtons, sectionHeaders, tabActiveColor, tabInactiveColor, tabActiveTextColor,
                     tabInactiveTextColor, languageDropdown, hudScaleSlider, peelHudToggle, crosshairColorDropdown,
                     crosshairSizeSlider, crosshairShapeDropdown, subtitleSizeSlider, subtitleBackgroundSlider,
                     cameraShakeDropdown, reduceFlashingToggle, peelStrictnessSlider, peelStrictnessLockNote,
                     peelStrictnessHideWhenLocked, switchToNormalButton, difficultyPrompt, resolutionDropdown,
                     windowModeDropdown, qualityDropdown, vsyncToggle, fpsDropdown, gammaSlider, mouseSensitivitySlider,
                     inputHintsToggle, gamepadSensitivitySlider, invertYToggle, fovSlider, cameraSmoothingSlider,
                     masterVolumeSlider, musicVolumeSlider, sfxVolumeSlider, ambientVolumeSlider, voiceVolumeSlider,
                     confirmPanel, confirmSeconds, unsavedPrompt, sheet)

    static constexpr Color MobileInk{0.11764706f, 0.10196079f, 0.09019608f, 1};
    static constexpr Color MobileIvory{0.99215686f, 0.90980393f, 0.75686276f, 1};
    static constexpr Color MobileBrass{0.85882354f, 0.67450982f, 0.38431373f, 1};
    static constexpr Color MobileBlock{0.15294118f, 0.12941177f, 0.10980392f, 1};
    static constexpr Color MobileInactiveTab{0.20784314f, 0.16862746f, 0.13725491f, 1};
    static constexpr Color MobileCard{0.28627452f, 0.23137255f, 0.18431373f, 1};

    bool IsDirty() const { return !_pending.Equals(_saved); }
    const GameSettings& Pending() const { return _pending; }
    const GameSettings& Saved() const { return _saved; }
    /// The phone's graphics block; null until built.
    SceneObject* MobileGraphics() const { return _mobileBlock.Get(); }
    const std::vector<Ref<Button>>& QualityCards() const { return _qualityCards; }
    const std::vector<Ref<Button>>& FpsCards() const { return _fpsCards; }
    Text* MobileSummary() const { return _summary.Get(); }
    bool HiddenOnPhone(const SceneObject* row) const;

    void Save();
    void Revert();
    void ResetToDefaults();
    void ResetTab();
    void ShowTab(int index);
    void ConfirmDisplay();
    void RevertDisplay();
    void SaveAndClose();
    void DiscardAndClose();
    void SwitchToNormal();

    bool CanClose() override;
    SceneObject* FocusRoot() const override;
    SceneObject* FirstSelectedControl() const override;

    /// The Chinese text while a locale whose code begins with "zh" (in any case) is selected.
    static std::string MobileText(const std::string& english, const std::string& chinese);
    /// A render scale as a whole percentage, halves to the even neighbour.
    static int RenderScalePercent(float renderScale);

private:
    void Start() override;
    void Destroyed() override;
    void OnShowStarted() override;
    void LateFrame() override;
    /// Centres the sheet on the safe area and shrinks it, never grows it, until it fits there with a margin:
    /// the phone's notch takes a strip of the screen, and a long screen is lower than the sheet.
    void FitSheetToSafeArea();

    bool Initialise();
    void BuildSections();
    void BuildOptionLists();
    void BindControls();
    void BindPrompts();
    void Preview();
    void RefreshControls();
    void RefreshButtons();
    void RefreshHardState();
    void Persist();
    void StopConfirmation();
    void LocaleChanged();
    void LocalesReady();
    Routine CountDown();
    const SettingsConfirmPanel* VisiblePrompt() const;

    // The phone layout.
    void BuildMobileGraphics();
    void AddMobileCards(SceneObject& parent, std::vector<Ref<Button>>& cards, int count, bool quality);
    Text& MobileLabel(SceneObject& parent, float height);
    void RefreshMobileGraphics();
    static void PaintMobileCard(Button& card, const std::string& caption, bool selected);
    void StyleMobileSettings();
    static void EnlargeMobileButton(Button* button, float fontSize);
    void BindMobileSensitivityLabel();
    void RefreshMobileSensitivityLabel();

    GameSettings _saved, _pending;
    Ref<SettingsService> _service;
    std::vector<std::vector<Ref<SceneObject>>> _sections;
    int _tab = 0;
    bool _initialised = false;
    RoutineId _countdown;
    Subscriptions _wiring;
    Subscription _localesReady, _localeChanged;
    std::set<const SceneObject*> _hiddenOnPhone;
    std::vector<Ref<Button>> _qualityCards, _fpsCards;
    Ref<SceneObject> _mobileBlock;
    Ref<Text> _qualityTitle, _fpsTitle, _summary, _touchLookLabel;
    UiRect _fittedSafeArea{};  ///< The safe area the sheet was last fitted to.
    IVec2 _fittedScreen{0, 0};
};
