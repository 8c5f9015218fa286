// The menu scene: one of five plain pages shows at a time (main, credits, quit, difficulty, new shift);
// the settings, save-slot and records panels open over them as modal panels. Continue and load are
// offered only when a readable save exists. Starting a shift writes the pending-shift flags and asks the
// shift loader for the gameplay scene. The menu is the focus scope of its visible page, so a gamepad
// selects, and Enter presses, the page's first control: continue when there is a save, else new shift.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/panels/ui_focus_scope.h"
#include "frame/panels/ui_panel.h"
#include "frame/shift_loader.h"
#include "persistence/saves/save_slots_panel.h"
#include "persistence/settings/gamma_calibration_panel.h"
#include "presentation/menus/save_slot_source.h"

#include <string>

struct UIPanelClosedEvent;

class MainMenuController : public Component, public IUIFocusScope {
public:
    std::string gameplaySceneName;
    Ref<ShiftLoader> shiftLoader;  ///< Empty: the loader on this object.
    Ref<SceneObject> mainPanel;
    Ref<SceneObject> settingsPanel;  ///< Carries the settings menu's panel.
    Ref<SceneObject> creditsPanel;
    Ref<SceneObject> quitPanel;
    Ref<SceneObject> continueButton;   ///< Hidden when there is no save.
    Ref<Text> continueInfo;            ///< Names the save that continue resumes.
    Ref<SceneObject> difficultyPanel;  ///< Empty: a new shift starts on Normal without asking.
    Ref<SceneObject> newShiftPanel;    ///< A confirmation page; empty for none.
    Ref<SceneObject> loadButton;       ///< Hidden when there is no save.
    Ref<SaveSlotsPanel> savesPanel;    ///< Its loads start the shift from the chosen slot.
    Ref<UIPanel> leaderboardPanel;
    Ref<Button> recordsButton;
    Ref<GammaCalibrationPanel> gammaCalibration;  ///< Shown before the pages on a first start.
    AUTHORED(MainMenuController, gameplaySceneName, shiftLoader, mainPanel, settingsPanel, creditsPanel, quitPanel,
             continueButton, continueInfo, difficultyPanel, newShiftPanel, loadButton, savesPanel, leaderboardPanel,
             recordsButton, gammaCalibration)

    bool IsLoading() const { return shiftLoader && shiftLoader->IsLoading(); }
    /// The visible plain page; null while a modal panel or nothing shows.
    SceneObject* VisiblePage() const;

    void ShowMain();
    void ShowSettings();
    void ShowSaves();
    void ShowLeaderboards();
    void ShowCredits();
    void ShowQuit();
    void QuitGame();
    void BeginShift();
    /// 0 is Normal, 2 Hard.
    void PickDifficulty(int difficulty);
    void ConfirmBeginShift();
    void ContinueShift();
    void LoadSlot(int slot);
    /// Escape and the gamepad's back: closes the open modal panel, else returns to the main page.
    void HandleBack();

    /// "Autosave" or "Slot 3", then the local save time when the slot could be read.
    static std::string DescribeContinue(const MenuSlotInfo& info);

    SceneObject* FocusRoot() const override { return VisiblePage(); }
    SceneObject* FirstSelected() const override;

private:
    void Wake() override;
    void Start() override;
    void Frame() override;
    void Destroyed() override;

    void Show(SceneObject* page);
    void ShowModal(UIPanel* panel);
    void OnPanelClosed(const UIPanelClosedEvent& event);
    void RefreshContinueAvailability();
    void StartShiftTransition();
    UIPanel* SettingsMenu() const;

    Subscription _cancel, _records, _loadRequested;
    bool _subscribed = false;
};
