/*
 * Keeps the stack of scopes and the router's selection in step: a push, pop or block change that
 * takes effect ends in Refresh, which hands the router the top scope and then keeps, replaces or
 * clears the selected object. Dead scopes are dropped lazily, when the top is asked for. The state
 * is static, and scheme changes reach Refresh only after Reset has subscribed to them.
 */
#include "frame/panels/ui_focus.h"

#include "engine/core/time.h"
#include "engine/input/input_action_map.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event_router.h"
#include "frame/input/input_scheme_tracker.h"

#include <algorithm>

namespace {
Subscription s_schemeChanged, s_sceneLoaded;
}

bool UIFocus::IsLive(IUIFocusScope* scope) {
    // Scopes take themselves off the stack when they are destroyed, so a listed scope is never dangling.
    if (!scope) return false;
    const SceneObject* root = scope->FocusRoot();
    return root && root->ActiveInHierarchy() && !root->IsDestroying();
}

// Drops dead scopes for good on the way down: a scope found here with an inactive root has to be
// pushed again to regain focus, while a dead one below a live one stays listed until it surfaces.
IUIFocusScope* UIFocus::TopScope() {
    while (!s_scopes.empty()) {
        IUIFocusScope* top = s_scopes.back();
        if (IsLive(top)) return top;
        s_scopes.pop_back();
    }
    return nullptr;
}

// For example, when the last scope is popped in frame 100, this is still true in frame 100 and
// false in frame 101.
bool UIFocus::AnyOpen() { return TopScope() != nullptr || s_lastPopFrame == Time::FrameCount(); }

void UIFocus::Push(IUIFocusScope* scope) {
    if (!scope) return;
    // Erasing first keeps each scope listed once: pushing A onto the stack A, B gives B, A.
    std::erase(s_scopes, scope);
    s_scopes.push_back(scope);
    Refresh();
}

void UIFocus::Pop(IUIFocusScope* scope) {
    const auto found = std::find(s_scopes.begin(), s_scopes.end(), scope);
    // An unlisted scope leaves the pop frame alone, so a panel's second Pop, after its hide
    // transition, does not prolong AnyOpen.
    if (found == s_scopes.end()) return;
    s_scopes.erase(found);
    s_lastPopFrame = Time::FrameCount();
    Refresh();
}

void UIFocus::SetBlocked(bool blocked) {
    if (blocked == s_blocked) return;
    s_blocked = blocked;
    Refresh();
}

bool UIFocus::IsGamepadScheme() { return InputSchemeTracker::IsGamepad(); }

void UIFocus::Refresh() {
    UiEventRouter* events = UiEventRouter::Current();
    // Leaves a selection change that is already under way to finish, rather than nesting another
    // inside it.
    if (!events || events->IsChangingSelection()) return;
    IUIFocusScope* scope = TopScope();
    SceneObject* root = scope ? scope->FocusRoot() : nullptr;
    events->SetScope(root, scope ? scope->FirstSelected() : nullptr);
    // Under keys and mouse nothing stays selected, so the control that Enter presses shows its mark.
    events->SetMarksDefault(!s_blocked && InputSchemeTracker::Current() == InputSchemeTracker::KeyboardMouse);
    SceneObject* selected = events->Selected();
    SceneObject* target = nullptr;
    if (!s_blocked && IsGamepadScheme()) {
        // A usable selection inside the scope is kept, so a refresh does not throw the player back
        // to the first control.
        if (IsSelectable(selected) && (!root || IsInside(selected, root))) return;
        target = scope ? scope->FirstSelected() : nullptr;
        if (!target) target = events->FirstSelected();
        // The preferred controls may be unusable or outside the scope; the search under the root
        // is the last resort, and without a root the selection is cleared.
        if (!IsSelectable(target) || (root && !IsInside(target, root)))
            target = root ? FirstSelectableIn(root) : nullptr;
    }
    if (target != selected) events->SetSelected(target);
}

bool UIFocus::NeedsSelection() {
    UiEventRouter* events = UiEventRouter::Current();
    if (s_blocked || !IsGamepadScheme() || !events) return false;
    SceneObject* selected = events->Selected();
    if (!IsSelectable(selected)) return true;
    IUIFocusScope* scope = TopScope();
    return scope && !IsInside(selected, scope->FocusRoot());
}

InputAction* UIFocus::FindUIAction(const char* name) {
    UiEventRouter* events = UiEventRouter::Current();
    InputActionMap* map = events ? events->Actions() : nullptr;
    return map ? map->FindAction(name) : nullptr;
}

bool UIFocus::IsSelectable(const SceneObject* object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    const Selectable* selectable = object->GetComponent<Selectable>();
    return selectable && selectable->IsUsable() && selectable->navigation != NavigationMode::None;
}

SceneObject* UIFocus::FirstSelectableIn(SceneObject* root) {
    if (!root) return nullptr;
    std::vector<Selectable*> found;
    root->GetComponentsInChildren(found);
    for (Selectable* selectable : found) {
        if (IsSelectable(&selectable->Owner())) return &selectable->Owner();
    }
    return nullptr;
}

bool UIFocus::IsInside(const SceneObject* object, const SceneObject* root) {
    return object && root && (object == root || object->IsChildOf(*root));
}

void UIFocus::Reset() {
    s_scopes.clear();
    s_blocked = false;
    s_lastPopFrame = -1;
    s_schemeChanged = InputSchemeTracker::OnSchemeChanged().Subscribe([](const std::string&) { Refresh(); });
    // A scene load only clears the flag; the selection follows at the next Refresh.
    s_sceneLoaded = SceneLoader::Loaded().Subscribe([](Scene&) { s_blocked = false; });
}
