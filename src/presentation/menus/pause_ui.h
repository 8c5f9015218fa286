// The pause panel of a shift. While it shows, scaled time stops, sound pauses and the player's controls
// are off. It offers resume and two ways out, to the desktop or the main menu, both
// through one leave prompt that asks whether to save first; a refused save keeps the player in the
// shift with the reason written in the prompt.
#pragma once

#include "engine/locale/localized_string.h"
#include "engine/ui/button.h"
#include "frame/panels/ui_panel.h"

#include <string>

class Player;

class PauseUI : public UIPanel {
public:
    enum class LeaveTarget : int { Desktop = 0, MainMenu = 1 };

    Ref<Button> resumeButton;
    Ref<Button> settingsButton;
    Ref<Button> troubleshootButton;  ///< Hidden when the panel wakes.
    Ref<Button> debugButton;         ///< Hidden when the panel wakes.
    Ref<Button> savesButton;         ///< Opens the save-slot list; empty: no such row.
    Ref<Button> mainMenuButton;      ///< Empty: no such row.
    std::string mainMenuScene;       ///< Empty: the main-menu road quits.
    Ref<Button> quitButton;
    Ref<SceneObject> menuButtons;  ///< The button column, hidden while the prompt is up.
    Ref<SceneObject> quitPrompt;   ///< Empty: leaving saves and leaves at once.
    Ref<Button> quitSaveButton;
    Ref<Button> quitNoSaveButton;
    Ref<Button> quitCancelButton;
    LocalizedString quitPromptMessage, quitSaveLabel, quitNoSaveLabel;
    LocalizedString menuPromptMessage, menuSaveLabel, menuNoSaveLabel;
    AUTHORED_EXTENDS(PauseUI, UIPanel, resumeButton, settingsButton, troubleshootButton, debugButton, savesButton,
                     mainMenuButton, mainMenuScene, quitButton, menuButtons, quitPrompt, quitSaveButton,
                     quitNoSaveButton, quitCancelButton, quitPromptMessage, quitSaveLabel, quitNoSaveLabel,
                     menuPromptMessage, menuSaveLabel, menuNoSaveLabel)

    /// The panel manager's player when it has one, else the first player of the scene.
    static Player* ActivePlayer();
    bool QuitPromptVisible() const { return quitPrompt && quitPrompt->ActiveSelf(); }
    LeaveTarget Target() const { return _leaveTarget; }

    /// The menu input: the panel manager's escape order, or a plain toggle without a manager.
    void Toggle();
    /// Opens the settings menu over the pause panel through the panel manager.
    void OpenSettingsUI();
    /// Shows the save-slot list; its loads reload the shift into the chosen slot.
    void OpenSavesUI();
    void OnQuit() { ShowLeavePrompt(LeaveTarget::Desktop); }
    void OnMainMenu() { ShowLeavePrompt(LeaveTarget::MainMenu); }
    void ShowLeavePrompt(LeaveTarget target);
    void OnQuitSave();
    void OnQuitNoSave();
    void HideQuitPrompt();

    /// Makes the first localised text below `owner` show `text` and follow the language; nothing for a
    /// missing owner or an empty text.
    static void SetPromptText(SceneObject* owner, const LocalizedString& text);

    SceneObject* FirstSelectedControl() const override;
    bool WearsPhoneSkin() const override { return true; }
    bool CanClose() override;

private:
    void Wake() override;
    void Start() override;
    void Destroyed() override;
    void OnShowStarted() override;
    void OnHideStarted() override;
    void Leave();
    void Wire(const Ref<Button>& button, void (PauseUI::*handler)());
    static void Freeze(bool frozen);

    Ref<Player> _subscribedPlayer;
    Subscriptions _wiring;
    Subscription _menu, _slotLoads;
    LeaveTarget _leaveTarget = LeaveTarget::Desktop;
    bool _controlsWereEnabled = false;
};
