/*
 * Freezes the shift as the panel begins to show and releases it as the panel begins to hide,
 * remembering in between whether the player had control. Wake connects the buttons, Start the
 * player's menu input. Both ways out store their target, go through the prompt when there is one,
 * and end in Leave, which reads that target. Time scale and audio pause outlive the panel, so
 * Destroyed and the road to the main menu undo them too.
 */
#include "presentation/menus/pause_ui.h"

#include "engine/audio/scene_audio.h"
#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/text.h"
#include "frame/input/player_input_reader.h"
#include "frame/localized_text.h"
#include "frame/panels/ui_focus.h"
#include "frame/panels/ui_manager.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "frame/shift_saving.h"
#include "persistence/saves/save_slots_panel.h"
#include "persistence/settings/settings_menu.h"

Player* PauseUI::ActivePlayer() { return World::Current().Find<Player>(); }

void PauseUI::Wire(const Ref<Button>& button, void (PauseUI::*handler)()) {
    // An unset button is passed over, so optional rows need no test in Wake. The handler captures
    // `this`, which is why Destroyed clears `_wiring`.
    if (Button* target = button.Get()) _wiring.Add(target->onClick.Subscribe([this, handler] { (this->*handler)(); }));
}

void PauseUI::Start() {
    UIPanel::Start();
    // The player of a scene wakes after the panels when its file comes later, so it is looked for here.
    _subscribedPlayer = ActivePlayer();
    if (Player* player = _subscribedPlayer.Get(); player && player->input) {
        _menu = player->Input().OnMenuPressed.Subscribe([this] { Toggle(); });
    }
}

void PauseUI::Wake() {
    UIPanel::Wake();
    Wire(resumeButton, &PauseUI::Close);
    Wire(settingsButton, &PauseUI::OpenSettingsUI);
    Wire(savesButton, &PauseUI::OpenSavesUI);
    Wire(quitButton, &PauseUI::OnQuit);
    Wire(mainMenuButton, &PauseUI::OnMainMenu);
    Wire(quitSaveButton, &PauseUI::OnQuitSave);
    Wire(quitNoSaveButton, &PauseUI::OnQuitNoSave);
    Wire(quitCancelButton, &PauseUI::HideQuitPrompt);
    for (const Ref<Button>* hidden : {&troubleshootButton, &debugButton}) {
        if (Button* button = hidden->Get()) button->Owner().SetActive(false);
    }
    HideQuitPrompt();
}

void PauseUI::Destroyed() {
    _menu.Reset();
    _slotLoads.Reset();
    _wiring.Clear();
    // A panel destroyed while open may get no hide step, and the next scene would then start with
    // time stopped and sound paused.
    if (IsOpen()) Freeze(false);
    UIPanel::Destroyed();
}

void PauseUI::Freeze(bool frozen) {
    Time::SetScale(frozen ? 0.0f : 1.0f);
    if (SceneAudio* audio = SceneAudio::Current()) audio->System().SetPaused(frozen);
}

void PauseUI::OpenSettingsUI() {
    if (UIManager* manager = UIManager::Instance()) manager->Show<SettingsMenu>();
}

void PauseUI::Toggle() {
    if (UIManager* manager = UIManager::Instance()) {
        manager->HandleEscape();
    } else if (IsOpen()) {
        Close();
    } else {
        Open();
    }
}

void PauseUI::OnShowStarted() {
    // A prompt left up from an earlier visit is taken down, so that the panel opens on its button
    // column.
    HideQuitPrompt();
    Freeze(true);
    Player* player = ActivePlayer();
    // Read before the controls are switched off, otherwise it would be false each time. If
    // something else had already disabled them, OnHideStarted leaves them off and only locks the
    // cursor again.
    _controlsWereEnabled = player && player->ControlsEnabled();
    if (player) player->SetControlsEnabled(false, true);
}

void PauseUI::OnHideStarted() {
    Freeze(false);
    Player* player = ActivePlayer();
    if (player && _controlsWereEnabled) {
        player->SetControlsEnabled(true, true);
    } else {
        PlayerLook::SetCursorLocked(true);
    }
}

// Asking has an effect: with the prompt up, the first attempt takes the prompt down and is
// refused, and the next one closes the panel.
bool PauseUI::CanClose() {
    if (!QuitPromptVisible()) return true;
    HideQuitPrompt();
    return false;
}

SceneObject* PauseUI::FirstSelectedControl() const {
    if (QuitPromptVisible() && quitSaveButton) return &quitSaveButton->Owner();
    if (Button* resume = resumeButton.Get()) return &resume->Owner();
    return UIPanel::FirstSelectedControl();
}

void PauseUI::SetPromptText(SceneObject* owner, const LocalizedString& text) {
    if (!owner || text.IsEmpty()) return;
    if (LocalizedText* label = owner->GetComponentInChildren<LocalizedText>(true)) label->SetEntry(text);
}

void PauseUI::ShowLeavePrompt(LeaveTarget target) {
    // Stored before the branch below, because without a prompt OnQuitSave may reach Leave at once.
    _leaveTarget = target;
    if (!quitPrompt) {
        OnQuitSave();
        return;
    }
    const bool desktop = target == LeaveTarget::Desktop;
    SetPromptText(quitPrompt.Get(), desktop ? quitPromptMessage : menuPromptMessage);
    if (quitSaveButton) SetPromptText(&quitSaveButton->Owner(), desktop ? quitSaveLabel : menuSaveLabel);
    if (quitNoSaveButton) SetPromptText(&quitNoSaveButton->Owner(), desktop ? quitNoSaveLabel : menuNoSaveLabel);
    if (menuButtons) menuButtons->SetActive(false);
    quitPrompt->SetActive(true);
    // Skin and focus come after the activation above, so that they deal with the prompt's buttons
    // and not the hidden column.
    SkinShownButtons();
    UIFocus::Refresh();
}

void PauseUI::OnQuitSave() {
    IShiftSaving* saves = World::Current().Find<IShiftSaving>();
    if (!saves) return;
    if (saves->TrySave()) {
        Leave();
        return;
    }
    if (!quitPrompt) return;
    // The same label that SetPromptText fills. The reason is written into its text directly, and
    // the next ShowLeavePrompt sets the label's entry again.
    LocalizedText* message = quitPrompt->GetComponentInChildren<LocalizedText>(true);
    if (Text* shown = message ? message->text.Get() : nullptr) shown->SetText(saves->SaveProblemText());
}

void PauseUI::OpenSavesUI() {
    UIManager* manager = UIManager::Instance();
    SaveSlotsPanel* slots = World::Current().Find<SaveSlotsPanel>(true);
    if (!manager || !slots) return;
    manager->Show(slots);
    // Held once, however often the list is opened.
    _slotLoads.Reset();
    // Held as a component reference, which can be tested when a slot is chosen later; a bare
    // interface pointer could not tell that its object had gone. The handler casts back to the
    // interface before using it.
    Ref<Component> saves = dynamic_cast<Component*>(World::Current().Find<IShiftSaving>());
    if (!saves) return;
    _slotLoads = slots->LoadRequested().Subscribe([saves](int32_t slot) {
        if (auto* saving = dynamic_cast<IShiftSaving*>(saves.Get())) saving->ReloadIntoSlot(slot);
    });
}

void PauseUI::OnQuitNoSave() {
    // Said before Leave, since quitting or changing scene follows at once.
    if (IShiftSaving* saves = World::Current().Find<IShiftSaving>()) saves->SkipSaveOnQuit();
    Leave();
}

void PauseUI::HideQuitPrompt() {
    if (quitPrompt) quitPrompt->SetActive(false);
    if (menuButtons) menuButtons->SetActive(true);
    UIFocus::Refresh();
}

void PauseUI::Leave() {
    if (_leaveTarget == LeaveTarget::MainMenu && !mainMenuScene.empty()) {
        // Must precede the load, or the menu scene could begin at time scale zero. An empty scene
        // name falls through to quitting.
        Freeze(false);
        SceneLoader::Load(mainMenuScene);
        return;
    }
    if (Application* application = Application::Current()) application->Quit();
}
