/*
 * Edits the settings through two copies: _pending is what the player sees previewed, _saved is
 * what Revert goes back to. Preview applies the pending copy without storing it; Persist stores it
 * and makes the result the new _saved. A changed display mode takes a detour: Save applies it, and
 * a countdown rolls it back unless the player confirms. CanClose guards leaving, and while a
 * prompt is visible it also takes over the focus.
 */
#include "persistence/settings/settings_menu.h"

#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/ui/ui_screen.h"
#include "frame/game_session.h"
#include "frame/panels/ui_focus.h"
#include "persistence/settings/input_bindings.h"
#include "persistence/settings/settings_service.h"

void SettingsMenu::Start() {
    // Either Start or the first showing sets the menu up, whichever finds the settings service
    // first.
    Initialise();
    UIPanel::Start();
}

void SettingsMenu::Destroyed() {
    // The handlers capture this menu, so they are released before it goes.
    _localesReady.Reset();
    _localeChanged.Reset();
    _wiring.Clear();
    UIPanel::Destroyed();
}

bool SettingsMenu::Initialise() {
    if (_initialised) return true;
    SettingsService* service = SettingsService::Instance();
    if (!service) return false;
    _service = service;
    // Set only once the service exists: a failed attempt is retried at the next showing, and a
    // successful one never subscribes twice.
    _initialised = true;
    BuildSections();
    BuildMobileGraphics();
    StyleMobileSettings();
    BindMobileSensitivityLabel();
    BuildOptionLists();
    BindControls();
    _localesReady = service->OnLocalesReady().Subscribe([this] { LocalesReady(); });
    _localeChanged = Localization::Main().SelectedLocaleChanged().Subscribe([this] { LocaleChanged(); });
    BindPrompts();
    return true;
}

void SettingsMenu::BindPrompts() {
    const auto bind = [this](const Ref<SettingsConfirmPanel>& prompt, void (SettingsMenu::*apply)(),
                             void (SettingsMenu::*cancel)()) {
        if (!prompt) return;
        prompt->Hide();
        _wiring.Add(prompt->OnApply().Subscribe([this, apply] { (this->*apply)(); }));
        _wiring.Add(prompt->OnCancel().Subscribe([this, cancel] { (this->*cancel)(); }));
    };
    bind(confirmPanel, &SettingsMenu::ConfirmDisplay, &SettingsMenu::RevertDisplay);
    bind(unsavedPrompt, &SettingsMenu::SaveAndClose, &SettingsMenu::DiscardAndClose);
    if (difficultyPrompt) {
        difficultyPrompt->Hide();
        _wiring.Add(difficultyPrompt->OnApply().Subscribe([this] { SwitchToNormal(); }));
        _wiring.Add(difficultyPrompt->OnCancel().Subscribe([this] { difficultyPrompt->Hide(); }));
    }
}

void SettingsMenu::BuildSections() {
    // Tabs and headers pair up by index; without a match there are no sections and ShowTab does
    // nothing.
    if (tabButtons.empty() || tabButtons.size() != sectionHeaders.size()) return;
    for (size_t i = 0; i < sectionHeaders.size(); ++i) {
        // Added even for a missing header, so that section numbers stay in step with the tabs.
        _sections.emplace_back();
        if (UiBox* header = sectionHeaders[i].Get()) {
            SceneObject* parent = header->Owner().Parent();
            const size_t own = header->Owner().SiblingIndex();
            // A section runs from its header to the nearest later header under the same parent, or
            // to the last child. Headers at 0, 4 and 9 among 12 children give rows 1 to 3, 5 to 8
            // and 10 to 11.
            size_t end = parent ? parent->ChildCount() : 0;
            for (const Ref<UiBox>& other : sectionHeaders) {
                if (!other || other->Owner().Parent() != parent) continue;
                if (const size_t index = other->Owner().SiblingIndex(); index > own) end = std::min(end, index);
            }
            for (size_t row = own + 1; row < end; ++row) _sections.back().emplace_back(&parent->Child(row));
        }
        if (Button* tab = tabButtons[i].Get()) {
            _wiring.Add(tab->onClick.Subscribe([this, i] { ShowTab(int(i)); }));
        }
    }
}

void SettingsMenu::OnShowStarted() {
    // No real screen has this size, so the sheet is fitted again at every showing even if nothing
    // changed.
    _fittedScreen = {0, 0};
    FitSheetToSafeArea();
    if (!Initialise()) return;
    _saved = _pending = _service->Current();
    RefreshControls();
    ShowTab(0);
}

void SettingsMenu::LateFrame() {
    if (IsOpen()) FitSheetToSafeArea();
}

void SettingsMenu::FitSheetToSafeArea() {
    constexpr float Margin = 8;  // Canvas units between the sheet and the safe area's edge.
    UiBox* paper = sheet.Get();
    const UiBox* frame = Rect();
    const UiRect safe = UiScreen::SafeArea();
    const IVec2 screen = UiScreen::Size();
    if (!paper || !frame || screen.x <= 0 || screen.y <= 0) return;
    // The panel covers the screen, so the safe area's fractions of the screen are fractions of the panel.
    const Vec2 area = frame->Rect().Size(), toUnits = area / Vec2(screen);
    // LateFrame calls this every frame while the menu is open; the work is repeated only when the
    // safe area or screen size changes.
    if (area.x <= 0 || area.y <= 0 || (safe == _fittedSafeArea && screen == _fittedScreen)) return;
    _fittedSafeArea = safe;
    _fittedScreen = screen;
    const Vec2 low = safe.Min() * toUnits, high = safe.Max() * toUnits;
    const Vec2 room = high - low - Vec2(2 * Margin), size = glm::max(paper->sizeDelta, Vec2(1));
    // Shrinks the sheet to fit but never enlarges it. In a 1280 by 720 panel whose safe area
    // starts at x = 80, the room is 1184 by 704; a 1480 by 700 sheet gets scale 0.8 and moves 40
    // units right.
    const float scale = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.1f, 1.0f);
    paper->SetAnchoredPosition((low + high - area) * 0.5f);
    paper->SetScale({scale, scale, 1});
}

void SettingsMenu::Preview() {
    SettingsService* service = _service.Get();
    if (!service) return;
    // Clamped before applying, so the service and the menu's own copy hold the same values.
    _pending.ClampRanges();
    service->Apply(_pending, false);
    RefreshMobileGraphics();
    RefreshButtons();
}

void SettingsMenu::RefreshButtons() {
    for (const Ref<Button>* button : {&saveButton, &revertButton})
        if (Button* target = button->Get()) target->SetInteractable(IsDirty());
}

void SettingsMenu::ShowTab(int index) {
    if (_sections.empty()) return;
    _tab = std::clamp(index, 0, int(_sections.size()) - 1);
    for (size_t i = 0; i < _sections.size(); ++i) {
        const bool current = int(i) == _tab;
        if (UiBox* header = sectionHeaders[i].Get()) header->Owner().SetActive(false);
        for (const Ref<SceneObject>& row : _sections[i])
            if (SceneObject* object = row.Get()) object->SetActive(current && !HiddenOnPhone(object));
        if (Button* tab = tabButtons[i].Get()) {
            if (Graphic* plate = tab->targetGraphic.Get()) plate->SetColor(current ? tabActiveColor : tabInactiveColor);
            if (Text* label = tab->Owner().GetComponentInChildren<Text>(true))
                label->SetColor(current ? tabActiveTextColor : tabInactiveTextColor);
        }
    }
    if (ScrollPane* rows = scrollRect.Get()) rows->SetVerticalNormalizedPosition(1);
    // Comes after the rows are switched, since a row shown above may be one that a Hard shift
    // hides.
    RefreshHardState();
    UIFocus::Refresh();
}

void SettingsMenu::RefreshHardState() {
    const bool locked = GameDifficulty::NoPeelForgiveness();
    if (Slider* strictness = peelStrictnessSlider.Get()) strictness->SetInteractable(!locked);
    if (SceneObject* note = peelStrictnessLockNote.Get()) note->SetActive(locked);
    // The switch only acts on a Hard shift; elsewhere its prompt would ask for a change that cannot happen.
    if (Button* toNormal = switchToNormalButton.Get()) toNormal->SetInteractable(locked);
    for (const Ref<SceneObject>& hidden : peelStrictnessHideWhenLocked)
        if (SceneObject* object = hidden.Get()) object->SetActive(!locked);
}

void SettingsMenu::SwitchToNormal() {
    if (difficultyPrompt) difficultyPrompt->Hide();
    GameDifficulty::SwitchHardToNormal();
    RefreshHardState();
    RefreshControls();
}

void SettingsMenu::Save() {
    SettingsService* service = _service.Get();
    if (!service || !IsDirty()) return;
    // Stores at once when the display is unchanged, fixed by launch options, or there is no prompt
    // to confirm it with.
    if (service->DisplayLockedByLaunchOptions() || _pending.DisplayEquals(_saved) || !confirmPanel) {
        Persist();
        return;
    }
    // Only the display is applied here. Nothing is stored and _saved keeps the old mode until
    // ConfirmDisplay, so a rollback stays possible.
    service->ApplyDisplay(_pending);
    confirmPanel->Show(confirmSeconds);
    // A countdown left from an earlier save would otherwise roll back the new mode too soon.
    StopRoutine(_countdown);
    _countdown = StartRoutine(CountDown());
}

Routine SettingsMenu::CountDown() {
    // Unscaled time keeps the countdown running while the game is paused.
    const double deadline = Time::UnscaledNow() + confirmSeconds;
    while (Time::UnscaledNow() < deadline) {
        if (confirmPanel) confirmPanel->UpdateTimer(float(deadline - Time::UnscaledNow()));
        co_await NextFrame();
    }
    // Cleared first, because RevertDisplay stops the routine held in _countdown, which would be
    // this one while it still runs.
    _countdown = {};
    RevertDisplay();
}

void SettingsMenu::StopConfirmation() {
    StopRoutine(_countdown);
    _countdown = {};
    if (confirmPanel) confirmPanel->Hide();
}

void SettingsMenu::ConfirmDisplay() {
    StopConfirmation();
    Persist();
}

void SettingsMenu::RevertDisplay() {
    StopConfirmation();
    SettingsService* service = _service.Get();
    if (!service) return;
    service->ApplyDisplay(_saved);
    // Only the display fields go back; other edits stay pending, so the menu can still be dirty
    // afterwards.
    _pending.ResolutionIndex = _saved.ResolutionIndex;
    _pending.WindowMode = _saved.WindowMode;
    Preview();
    RefreshControls();
}

void SettingsMenu::Persist() {
    SettingsService* service = _service.Get();
    if (!service) return;
    service->Apply(_pending, !service->DisplayLockedByLaunchOptions());
    service->Save(_pending, true);
    // Reads back what the service holds, so that both copies start equal from the values really in
    // force.
    _saved = _pending = service->Current();
    RefreshButtons();
}

void SettingsMenu::Revert() {
    if (!_service) return;
    _pending = _saved;
    Preview();
    RefreshControls();
}

void SettingsMenu::ResetToDefaults() {
    if (!_service) return;
    // Defaults are only previewed here: Revert can still undo them, and Save is needed to keep
    // them.
    _pending = _service->DefaultsFrom(_pending);
    Preview();
    RefreshControls();
}

// A visible prompt uses up the request to close: the display prompt rolls back, the others just
// hide, and the menu stays open. With unsaved edits it asks first, or drops them when there is no
// prompt to ask with.
bool SettingsMenu::CanClose() {
    if (InputBindings::RebindInProgress()) return false;
    if (confirmPanel && confirmPanel->IsVisible()) {
        RevertDisplay();
        return false;
    }
    for (const Ref<SettingsConfirmPanel>* prompt : {&unsavedPrompt, &difficultyPrompt}) {
        if ((*prompt) && (*prompt)->IsVisible()) {
            (*prompt)->Hide();
            return false;
        }
    }
    if (!IsDirty()) return true;
    if (unsavedPrompt) {
        unsavedPrompt->Show(0);
        return false;
    }
    Revert();
    return true;
}

void SettingsMenu::SaveAndClose() {
    if (unsavedPrompt) unsavedPrompt->Hide();
    Save();
    // Still dirty when Save is waiting for the display to be confirmed; the menu then stays open
    // beneath that prompt.
    if (!IsDirty()) Close();
}

void SettingsMenu::DiscardAndClose() {
    if (unsavedPrompt) unsavedPrompt->Hide();
    // Reverted before closing, so that Close does not meet unsaved edits.
    Revert();
    Close();
}

const SettingsConfirmPanel* SettingsMenu::VisiblePrompt() const {
    // The display prompt comes first, as its countdown is running.
    for (const Ref<SettingsConfirmPanel>* prompt : {&confirmPanel, &unsavedPrompt, &difficultyPrompt})
        if ((*prompt) && (*prompt)->IsVisible()) return prompt->Get();
    return nullptr;
}

SceneObject* SettingsMenu::FocusRoot() const {
    const SettingsConfirmPanel* prompt = VisiblePrompt();
    return prompt ? &prompt->Root() : &Owner();
}

SceneObject* SettingsMenu::FirstSelectedControl() const {
    if (const SettingsConfirmPanel* prompt = VisiblePrompt()) return UIFocus::FirstSelectableIn(&prompt->Root());
    // The tab on show, so that the mark and Enter follow the page the player chose instead of the first one.
    if (size_t(_tab) < tabButtons.size() && tabButtons[size_t(_tab)]) return &tabButtons[size_t(_tab)]->Owner();
    return UIPanel::FirstSelectedControl();
}

void SettingsMenu::LocalesReady() {
    // The menu opened before the locale was known. Both copies take the index, say 2 in place of
    // -1, so that this does not count as an edit.
    if (IsOpen() && _saved.LocaleIndex < 0 && _service)
        _saved.LocaleIndex = _pending.LocaleIndex = _service->Current().LocaleIndex;
    BuildOptionLists();
}

void SettingsMenu::LocaleChanged() {
    RefreshMobileSensitivityLabel();
    RefreshMobileGraphics();
    BuildOptionLists();
}
