/*
 * Runs the menu as a small state machine whose state is which object is active. Show activates one
 * plain page or none; ShowModal hides them all and opens a panel, and that panel's closing event
 * brings the main page back through OnPanelClosed. A fresh shift and a slot load both write
 * GameSession first and then meet in StartShiftTransition. While the loader is busy, IsLoading
 * turns away new shifts, slot loads, modal panels and back.
 */
#include "presentation/menus/main_menu_controller.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/engine.h"
#include "engine/input/input_action.h"
#include "engine/input/input_device.h"
#include "engine/input/input_system.h"
#include "engine/locale/date_format.h"
#include "engine/locale/localization.h"
#include "engine/locale/text_format.h"
#include "frame/death_reload.h"
#include "frame/game_session.h"
#include "frame/loc.h"
#include "frame/panels/android_menu_skin.h"
#include "frame/panels/ui_focus.h"
#include "frame/ui_event_bus.h"
#include "frame/ui_events.h"
#include "presentation/menus/menu_page.h"

namespace {
bool IsShown(const Ref<SceneObject>& object) { return object && object->ActiveSelf(); }
}  // namespace

void MainMenuController::Wake() {
    if (!shiftLoader) shiftLoader = GetComponent<ShiftLoader>();
    // A records button that already has calls of its own is left alone, since a second handler
    // would run beside them on each click.
    if (Button* records = recordsButton.Get(); records && records->onClick.calls.empty()) {
        _records = records->onClick.Subscribe([this] { ShowLeaderboards(); });
    }
    if (SaveSlotsPanel* saves = savesPanel.Get())
        _loadRequested = saves->LoadRequested().Subscribe([this](int32_t slot) { LoadSlot(slot); });
    UIEventBus::Subscribe(this, &MainMenuController::OnPanelClosed);
    // Lets Destroyed unsubscribe only what Wake really subscribed, should the menu go before it
    // ever woke.
    _subscribed = true;
    ShowMain();
}

void MainMenuController::Start() {
    // The pages may wake after the menu, and a scope whose page was not yet live is dropped: the menu
    // takes the focus again once everything has woken.
    if (GammaCalibrationPanel* brightness = gammaCalibration.Get();
        brightness && brightness->ShowIfNeeded([self = Ref<MainMenuController>(this)] {
            // The sheet may answer after the menu is gone, so the captured reference is tested
            // before use.
            if (self) self->ShowMain();
        })) {
        // Wake has already shown the main page; it is hidden again until the sheet's callback runs
        // ShowMain.
        Show(nullptr);
    } else if (VisiblePage()) {
        UIFocus::Push(this);
    }
    if (InputAction* cancel = UIFocus::FindUIAction("Cancel")) {
        _cancel = cancel->OnPerformed.Subscribe([this](const ActionContext& context) {
            // Only a gamepad's cancel counts here. Frame reads Escape itself, so a cancel action
            // that is also bound to that key would otherwise go back twice for one press.
            if (context.device && context.device->Kind() == DeviceKind::Gamepad) HandleBack();
        });
    }
}

void MainMenuController::Frame() {
    if (Engine::Exists() && Engine::Current().Input().WasKeyPressedThisFrame(Key::Escape)) HandleBack();
}

void MainMenuController::Destroyed() {
    if (_subscribed) UIEventBus::Unsubscribe(this, &MainMenuController::OnPanelClosed);
    UIFocus::Pop(this);
}

SceneObject* MainMenuController::VisiblePage() const {
    // Should more than one page be active, the first in this order wins. An unset page is skipped
    // by IsShown.
    for (const Ref<SceneObject>* page : {&mainPanel, &creditsPanel, &quitPanel, &difficultyPanel, &newShiftPanel}) {
        if (IsShown(*page)) return page->Get();
    }
    return nullptr;
}

SceneObject* MainMenuController::FirstSelected() const {
    SceneObject* page = VisiblePage();
    if (!page) return nullptr;
    // Continue comes before the page's own described control, but only while it is active and can
    // be selected; with no save, RefreshContinueAvailability has hidden it and the search goes on
    // below.
    if (page == mainPanel.Get() && IsShown(continueButton) && UIFocus::IsSelectable(continueButton.Get()))
        return continueButton.Get();
    const MenuPage* described = page->GetComponent<MenuPage>();
    if (described && described->firstSelected) return &described->firstSelected->Owner();
    return UIFocus::FirstSelectableIn(page);
}

void MainMenuController::Show(SceneObject* page) {
    for (const Ref<SceneObject>* each : {&mainPanel, &creditsPanel, &quitPanel, &difficultyPanel, &newShiftPanel}) {
        // One comparison both shows and hides: the object equal to `page` becomes active and the
        // others inactive. Null matches none, so it clears all five pages.
        if (SceneObject* object = each->Get()) object->SetActive(object == page);
    }
    if (!page) return;
    UIFocus::Push(this);
    // On the phone a page is skinned for a finger as it shows, like the framework's panels; so is the
    // records button when it sits outside the main page.
    if (!Engine::Exists() || !Engine::Current().IsPhone()) return;
    StartRoutine(AndroidMenuSkin::Apply(Ref<SceneObject>(page)));
    Button* records = recordsButton.Get();
    if (page == mainPanel.Get() && records && !records->Owner().IsChildOf(*page) && &records->Owner() != page)
        StartRoutine(AndroidMenuSkin::Apply(Ref<SceneObject>(&records->Owner())));
}

void MainMenuController::ShowModal(UIPanel* panel) {
    // The guard stands before Show, so a missing panel leaves the current page up instead of an
    // empty menu.
    if (IsLoading() || !panel) return;
    Show(nullptr);
    panel->Open();
}

void MainMenuController::ShowMain() {
    // Refreshed before the page shows, because Show pushes the focus scope and FirstSelected
    // depends on whether the continue button is active.
    RefreshContinueAvailability();
    Show(mainPanel.Get());
}

UIPanel* MainMenuController::SettingsMenu() const {
    return settingsPanel ? settingsPanel->GetComponent<UIPanel>() : nullptr;
}

void MainMenuController::ShowSettings() { ShowModal(SettingsMenu()); }
void MainMenuController::ShowSaves() { ShowModal(savesPanel.Get()); }
void MainMenuController::ShowLeaderboards() { ShowModal(leaderboardPanel.Get()); }
void MainMenuController::ShowCredits() { Show(creditsPanel.Get()); }
void MainMenuController::ShowQuit() { Show(quitPanel.Get()); }

void MainMenuController::QuitGame() {
    if (Application* application = Application::Current()) application->Quit();
}

void MainMenuController::RefreshContinueAvailability() {
    ISaveSlotSource* slots = SaveSlotSource::Current();
    // Slot 0 is the autosave and counts as a save, hence the tests against zero. Without a source
    // the result is -1, which hides both buttons and empties the info text; Read is reached only
    // with a slot of 0 or more, when `slots` cannot be null.
    const int32_t slot = slots ? slots->MostRecent() : -1;
    for (const Ref<SceneObject>* row : {&continueButton, &loadButton}) {
        if (SceneObject* object = row->Get()) object->SetActive(slot >= 0);
    }
    if (Text* info = continueInfo.Get()) info->SetText(slot < 0 ? "" : DescribeContinue(slots->Read(slot)));
}

std::string MainMenuController::DescribeContinue(const MenuSlotInfo& info) {
    const std::string culture = Localization::Main().Culture();
    // The second argument is the English pattern. For slot 3, "Slot {0}" becomes "Slot 3";
    // "Autosave" has no placeholder, so the number does not appear. A slot that could not be read
    // keeps its bare name, without a time.
    std::string name =
        info.slot == 0 ? Loc::Named("saveslot.autosave", "Autosave") : Loc::Named("saveslot.slot", "Slot {0}");
    const FormatArg number[] = {info.slot};
    name = TextFormat::Format(name, number, culture);
    if (!info.readable || !info.savedAtUtc) return name;
    return name + " · " + DateFormat::Format(*info.savedAtUtc, "g", culture);
}

void MainMenuController::BeginShift() {
    if (IsLoading()) return;
    if (difficultyPanel) {
        Show(difficultyPanel.Get());
    } else {
        PickDifficulty(0);
    }
}

void MainMenuController::PickDifficulty(int difficulty) {
    if (IsLoading()) return;
    GameSession::PendingDifficulty = static_cast<Difficulty>(difficulty);
    // Choosing goes straight on to the start; no further page is shown in between.
    ConfirmBeginShift();
}

void MainMenuController::ConfirmBeginShift() {
    if (IsLoading()) return;
    GameSession::StartFresh = true;
    // Clears a slot that an earlier LoadSlot may have left, so that the two flags agree: a fresh
    // start with nothing to load. LoadSlot writes the opposite pair.
    GameSession::PendingLoadSlot = -1;
    DeathReload::ResetDeaths();
    StartShiftTransition();
}

void MainMenuController::ContinueShift() {
    ISaveSlotSource* slots = SaveSlotSource::Current();
    // With no source or no save this passes -1, and LoadSlot returns without touching the flags.
    LoadSlot(slots ? slots->MostRecent() : -1);
}

void MainMenuController::LoadSlot(int slot) {
    ISaveSlotSource* slots = SaveSlotSource::Current();
    // The source is tested before it is asked about the slot, and everything is checked before the
    // first write, so a refused load leaves GameSession as it was.
    if (IsLoading() || !slots || !slots->Exists(slot)) return;
    GameSession::StartFresh = false;
    GameSession::PendingLoadSlot = slot;
    StartShiftTransition();
}

void MainMenuController::StartShiftTransition() {
    if (!shiftLoader) {
        Log::Error("Main menu has no ShiftLoader.");
        return;
    }
    shiftLoader->Load(gameplaySceneName);
}

void MainMenuController::HandleBack() {
    // While the brightness sheet asks, back has nothing to go back to: the sheet has no cancel.
    const GammaCalibrationPanel* brightness = gammaCalibration.Get();
    if (IsLoading() || (brightness && brightness->Owner().ActiveInHierarchy())) return;
    // The list needs one element type, hence the cast of the saves panel. Only the first open
    // panel is closed, and OnPanelClosed then returns to the main page; ShowMain below serves the
    // plain pages, such as going back from difficulty.
    for (UIPanel* panel : {SettingsMenu(), static_cast<UIPanel*>(savesPanel.Get()), leaderboardPanel.Get()}) {
        if (panel && panel->IsOpen()) {
            panel->Close();
            return;
        }
    }
    ShowMain();
}

void MainMenuController::OnPanelClosed(const UIPanelClosedEvent& event) {
    // A panel that closes during a load must not bring the main page back. Panels other than the
    // menu's three are ignored, as the event bus is shared.
    if (IsLoading() || !event.Panel) return;
    if (event.Panel == SettingsMenu() || event.Panel == savesPanel.Get() || event.Panel == leaderboardPanel.Get())
        ShowMain();
}
