/*
 * Routes back requests to whatever is open. Panels enter a type map when they wake and the history
 * when they are shown or pushed; closing takes them out of the history, and dead or closed entries
 * are trimmed from its end before IsAnyOpen or GoBack answers. Escape and gamepad cancel share the
 * history and modal steps, but only escape goes on to the peel session and the pause panel.
 */
#include "frame/panels/ui_manager.h"

#include "engine/input/input_action.h"
#include "engine/input/input_device.h"
#include "frame/panels/ui_focus.h"
#include "frame/shift_loading_overlay.h"
#include "persistence/settings/input_bindings.h"
#include "potatoes/peeling/session/peel_session.h"
#include "presentation/menus/data_only/menu_extras.h"
#include "progression/story/data_only/ending.h"

#include <algorithm>

void UIManager::Wake() {
    if (UIManager* live = Instance(); live && live != this) {
        World::Current().Destroy(Owner());
        return;
    }
    s_instance = this;
}

void UIManager::Start() {
    // A duplicate must not subscribe as well, or one press could go back twice.
    if (Instance() != this) return;
    if (InputAction* cancel = UIFocus::FindUIAction("Cancel")) {
        _cancel = cancel->OnPerformed.Subscribe([this](const ActionContext& context) {
            OnCancelPerformed(context.device && context.device->Kind() == DeviceKind::Gamepad);
        });
    }
}

void UIManager::Destroyed() {
    _cancel.Reset();
    // A duplicate being destroyed must leave the live manager in place.
    if (s_instance == this) s_instance.Reset();
}

// Keyed by the panel's dynamic type: a later panel of the same class replaces the earlier one, and
// a lookup by a base class misses the map.
void UIManager::RegisterPanel(UIPanel& panel) { _panels[typeid(panel)] = &panel; }

void UIManager::UnregisterPanel(UIPanel& panel) {
    const auto found = _panels.find(typeid(panel));
    // The entry may by now belong to a newer panel of the same class.
    if (found != _panels.end() && found->second == &panel) _panels.erase(found);
    NotifyClosed(panel);
}

void UIManager::NotifyClosed(UIPanel& panel) {
    std::erase_if(_history, [&](const Ref<UIPanel>& entry) { return entry.Get() == &panel; });
}

void UIManager::Push(UIPanel* panel) {
    if (!panel) return;
    NotifyClosed(*panel);
    _history.emplace_back(panel);
}

void UIManager::PruneClosed() {
    while (!_history.empty() && (!_history.back() || !_history.back()->IsOpen())) _history.pop_back();
}

bool UIManager::IsAnyOpen() {
    PruneClosed();
    return !_history.empty();
}

bool UIManager::GoBack() {
    PruneClosed();
    if (_history.empty()) return false;
    // A panel may refuse through CanClose; it then stays in the history, and the press still
    // counts as used.
    _history.back()->Close();
    return true;
}

UIPanel* UIManager::Show(UIPanel* panel) {
    if (!panel) return nullptr;
    panel->Open();
    if (panel->IsOpen()) Push(panel);
    return panel;
}

void UIManager::HandleEscape() {
    // Under the loading cover, back must not open the pause panel: the shift would never become ready.
    if (ShiftLoadingOverlay::BlocksGameplay || InputBindings::RebindInProgress()) return;
    // The ending screens and a guide that holds its panel take back for themselves.
    if (EndingSequenceUI::IsRunning() || UIGuideOverlay::HoldsPanel()) return;
    if (GoBack()) return;
    if (ModalPanels::CloseFirstOpen()) return;
    if (PeelSession* session = PeelSession::Instance(); session && session->IsActive()) {
        session->End();
        return;
    }
    Show(pausePanel.Get());
}

void UIManager::OnCancelPerformed(bool fromGamepad) {
    if (!fromGamepad || InputBindings::RebindInProgress() || UIGuideOverlay::HoldsPanel()) return;
    if (!GoBack()) ModalPanels::CloseFirstOpen();
}
