/*
 * Drives a panel through opening and closing: the open flag flips first, then the hook and the bus
 * event fire, and a transition or an instant snap leads to the matching completion step. The group
 * takes no input while a transition runs. Focus is gained at the end of showing but given up at
 * the start of hiding, so a panel beneath can take over during the animation. Without a UiGroup,
 * Open and Close return at once.
 */
#include "frame/panels/ui_panel.h"

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_group.h"
#include "frame/panels/android_menu_skin.h"
#include "frame/panels/ui_focus.h"
#include "frame/panels/ui_manager.h"
#include "frame/panels/ui_transition.h"
#include "frame/ui_event_bus.h"
#include "frame/ui_events.h"

void UIPanel::Wake() {
    _rect = GetComponent<UiBox>();
    _canvasGroup = GetComponent<UiGroup>();
    if (!_canvasGroup)
        Log::Error("{}: a panel needs a UiGroup on its own object; it cannot be shown or hidden.", Name());
    if (Component* behaviour = transitionBehaviour.Get()) {
        _transition = dynamic_cast<IUITransition*>(behaviour);
        if (!_transition) {
            // The panel opens and closes at once.
            Log::Warning("{}: transitionBehaviour IUITransition uygulamıyor, animasyonsuz çalışılacak.", Name());
        }
    }
    if (UIManager* manager = UIManager::Instance()) manager->RegisterPanel(*this);
}

void UIPanel::Start() {
    if (registerAsModal) ModalPanels::Register(this);
    // A panel opened before its Start ran stays visible.
    if (startHidden && !_isOpen) SnapHidden();
}

void UIPanel::Destroyed() {
    // Cancelled first, so that no completion runs on a panel being torn down.
    if (_transition) _transition->Cancel();
    if (registerAsModal) ModalPanels::Unregister(this);
    if (UIManager* manager = UIManager::Instance()) manager->UnregisterPanel(*this);
    UIFocus::Pop(this);
}

SceneObject* UIPanel::FirstSelectedControl() const {
    // Returned even when it is unusable; UIFocus::Refresh checks it and falls back to a search.
    if (Selectable* chosen = firstSelected.Get()) return &chosen->Owner();
    return UIFocus::FirstSelectableIn(&Owner());
}

void UIPanel::SetLive(bool live) {
    if (UiGroup* group = _canvasGroup.Get()) {
        group->SetBlocksRaycasts(live);
        group->SetInteractable(live);
    }
}

void UIPanel::Open() {
    if (_isOpen || !_canvasGroup) return;
    // Set before the hook and the event, so a handler that calls Open again returns at once.
    _isOpen = true;
    Owner().SetActive(true);
    OnShowStarted();
    UIEventBus::Publish(UIPanelOpenedEvent{this});
    if (_transition) {
        _isTransitioning = true;
        SetLive(false);
        _transition->PlayShow(_rect.Get(), _canvasGroup.Get(), [this, self = Ref<UIPanel>(this)] {
            // The Ref is tested before the member call, since the callback may outlive the panel.
            if (self) CompleteShow();
        });
    } else {
        SnapVisible();
        CompleteShow();
    }
}

void UIPanel::CompleteShow() {
    _isTransitioning = false;
    SetLive(true);
    OnShowCompleted();
    if (SkinnedHere()) StartRoutine(AndroidMenuSkin::Apply(Ref<SceneObject>(&Owner())));
    // Comes last, because the Refresh it triggers looks for a control that is already active and
    // usable.
    UIFocus::Push(this);
}

bool UIPanel::SkinnedHere() const { return WearsPhoneSkin() && Engine::Exists() && Engine::Current().IsPhone(); }

void UIPanel::SkinShownButtons() {
    if (SkinnedHere()) AndroidMenuSkin::SkinNow(Owner());
}

void UIPanel::Close() {
    if (!CanClose() || !_isOpen || !_canvasGroup) return;
    _isOpen = false;
    if (UIManager* manager = UIManager::Instance()) manager->NotifyClosed(*this);
    UIFocus::Pop(this);
    OnHideStarted();
    UIEventBus::Publish(UIPanelClosedEvent{this});
    if (_transition) {
        _isTransitioning = true;
        SetLive(false);
        _transition->PlayHide(_rect.Get(), _canvasGroup.Get(), [this, self = Ref<UIPanel>(this)] {
            if (self) CompleteHide();
        });
    } else {
        SnapHidden();
        CompleteHide();
    }
}

void UIPanel::CompleteHide() {
    _isTransitioning = false;
    Owner().SetActive(false);
    // Close has already popped the panel; this takes it off again if it was pushed during the hide
    // transition.
    UIFocus::Pop(this);
    OnHideCompleted();
}

void UIPanel::SnapVisible() {
    if (UiGroup* group = _canvasGroup.Get()) group->SetAlpha(1);
    SetLive(true);
}

// Start also uses this for the initial hiding, so it raises no hooks or events and leaves the open
// flag alone.
void UIPanel::SnapHidden() {
    SetLive(false);
    Owner().SetActive(false);
}
