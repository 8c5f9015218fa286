/*
 * Finds the interactable under the camera's centre ray, keeps its verbs sorted and runs the one
 * the player triggers. A tick goes from Query to SetFocus, RefreshOptions and DispatchInput, so
 * input acts on options fetched for this tick's focus. Hold verbs get the input first, and press
 * verbs run only when no hold verb claims it. The UI hears through the event bus, and only when
 * the name, the options or the hold progress change. Resolve has to come first: without a camera
 * nothing is found, and without a player no verb runs.
 */
#include "frame/player/interactor.h"

#include "engine/core/time.h"
#include "engine/input/input_action.h"
#include "engine/physics/collider.h"
#include "frame/input/player_input_reader.h"
#include "frame/player/physics_lookup.h"
#include "frame/player/player.h"
#include "frame/ui_event_bus.h"
#include "frame/ui_events.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The tolerance is a millionth of the larger value. The tiny floor matters because the comparison
// is strict: without it 0 and 0 would count as different, and PublishHold(0) would send an event
// every frame.
bool ApproximatelyEqual(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::min());
    return std::fabs(a - b) < tolerance;
}
}  // namespace

void Interactor::Resolve(Player& player) {
    _player = &player;
    _camera = player.playerCamera;
}

IInteractable* Interactor::Query() const {
    const Transform* camera = _camera.Get();
    if (!camera) return nullptr;
    const QueryFilter filter{layerMask, hitTriggers ? QueryTriggers::Collide : QueryTriggers::Ignore};
    const auto hit = PhysicsLookup::Raycast(camera->Position(), camera->Forward(), range, filter);
    if (!hit || !hit->collider) return nullptr;
    // The first collider decides: one without an interactable hides what lies behind it.
    IInteractable* candidate = hit->collider->Owner().GetComponentInParent<IInteractable>();
    // A limit of 0 or less leaves only `range` in force. With a limit of 2, a hit at 2.5 m gives
    // no focus, even though the ray reaches it.
    if (candidate && candidate->MaxInteractDistance() > 0 && hit->hit.distance > candidate->MaxInteractDistance())
        return nullptr;
    return candidate;
}

void Interactor::Tick(float deltaTime) {
    SetFocus(Query());
    RefreshOptions();
    DispatchInput(deltaTime);
}

void Interactor::SetFocus(IInteractable* next) {
    // The raw pointer would dangle once its object is destroyed, so it is dropped before
    // OnFocusExit could be called on it.
    if (_focused && !_focusedComponent) _focused = nullptr;
    if (next == _focused) return;
    if (_focused) _focused->OnFocusExit(*this);
    _focused = next;
    _focusedComponent = dynamic_cast<Component*>(next);
    if (_focused) _focused->OnFocusEnter(*this);
    OnFocusChanged.Raise(_focused);
}

// The new list is built in `_scratch`, so it can be compared with the one last published; the swap
// then keeps both buffers for reuse.
void Interactor::RefreshOptions() {
    _scratch.clear();
    if (_focused) _focused->GetOptions(*this, _scratch);
    // Stable: equal priorities keep the order in which the object listed them.
    std::stable_sort(_scratch.begin(), _scratch.end(),
                     [](const InteractionOption& a, const InteractionOption& b) { return a.Priority > b.Priority; });
    const std::string name = _focused ? _focused->DisplayName() : std::string();
    const bool same = name == _focusedName &&
                      std::ranges::equal(_options, _scratch, [](const auto& a, const auto& b) { return a.Matches(b); });
    if (same) return;
    _focusedName = name;
    std::swap(_options, _scratch);
    Publish();
}

void Interactor::Publish() {
    // The event carries the address of `_options`, not a copy, so a receiver that keeps it sees
    // later changes to the list.
    UIEventBus::Publish(InteractionFocusChangedEvent{this, _focused, _focusedName, &_options});
}

void Interactor::ClearFocus() {
    SetFocus(nullptr);
    RefreshOptions();
    ResetHold();
    PublishHold(0);
}

void Interactor::SuppressInputThisFrame() { _suppressedFrame = Time::FrameCount(); }

void Interactor::ResetHold() {
    _holdAction = nullptr;
    _holdTimer = 0;
    _holdConsumed = false;
}

void Interactor::DispatchInput(float deltaTime) {
    // The frame number matches for one frame only, so suppression ends by itself.
    if (!_player || !_player->ControlsEnabled() || _suppressedFrame == Time::FrameCount()) {
        ResetHold();
        PublishHold(0);
        return;
    }
    if (!TickHoldVerbs(deltaTime)) RunPressVerbs();
}

// Returns true while a hold verb owns the input, even after it has fired, which keeps press verbs
// quiet until the key is released. The first enabled match in priority order wins.
bool Interactor::TickHoldVerbs(float deltaTime) {
    const InteractionOption* held = nullptr;
    const InputAction* action = nullptr;
    for (const InteractionOption& option : _options) {
        if (!option.Enabled || !option.Execute || !option.IsHeld()) continue;
        action = ResolveAction(option);
        if (action && action->IsPressed()) {
            held = &option;
            break;
        }
    }
    if (!held) {
        ResetHold();
        PublishHold(0);
        return false;
    }
    // The hold is tied to the action, not the option: if the options change while the same key
    // stays down, timer and consumed flag carry on.
    const bool started = action != _holdAction;
    if (started) {
        ResetHold();
        _holdAction = action;
    }
    if (held->Sustained) {
        PublishHold(0);
        // Target and operation are copied because `held` points into `_options`, which the verb
        // may change. OnInteracted is raised on the first frame only.
        IInteractable* target = _focused;
        const auto execute = held->Execute;
        (*execute)(*this);
        if (started) OnInteracted.Raise(target);
        return true;
    }
    if (_holdConsumed) {
        PublishHold(0);
        return true;
    }
    _holdTimer += deltaTime;
    // With a HoldDuration of 0.5 s, 0.25 s of holding gives 0.5.
    const float progress = Math::Clamp01(_holdTimer / held->HoldDuration);
    PublishHold(progress);
    if (progress >= 1) {
        // Set before the verb runs, so that a ResetHold made by the verb is not overwritten.
        _holdConsumed = true;
        PublishHold(0);
        Run(*held);
    }
    return true;
}

// Handles one press per frame. A disabled option still uses up the press, so no lower option on
// the same action runs in its place.
void Interactor::RunPressVerbs() {
    for (const InteractionOption& option : _options) {
        if (!option.Execute || option.IsHeld()) continue;
        const InputAction* action = ResolveAction(option);
        if (!action || !action->WasPerformedThisFrame()) continue;
        if (option.Enabled) {
            Run(option);
        } else if (auto* behaviour = dynamic_cast<InteractableBehaviour*>(_focused)) {
            behaviour->OnInteractDenied(*this);
        }
        return;
    }
}

void Interactor::Run(const InteractionOption& option) {
    IInteractable* target = _focused;
    // The verb may change the options; run a copy of the operation.
    const auto execute = option.Execute;
    (*execute)(*this);
    OnInteracted.Raise(target);
}

// The option's own action wins, then the authored default, then the map's "Interact", which is
// cached once found.
const InputAction* Interactor::ResolveAction(const InteractionOption& option) {
    if (option.Action) return option.Action;
    if (const InputAction* authored = defaultInteractAction.Resolve()) return authored;
    if (!_fallbackInteract && _player && _player->input)
        _fallbackInteract = _player->Input().FindPlayerAction("Interact");
    return _fallbackInteract;
}

void Interactor::PublishHold(float progress) {
    if (ApproximatelyEqual(progress, _publishedHold)) return;
    _publishedHold = progress;
    UIEventBus::Publish(InteractionHoldProgressEvent{progress});
}

// Clears the fields directly instead of through SetFocus, so the object gets no OnFocusExit; the
// UI still receives an empty focus.
void Interactor::Destroyed() {
    ResetHold();
    PublishHold(0);
    if (!_focused && _options.empty()) return;
    _focused = nullptr;
    _focusedName.clear();
    _options.clear();
    Publish();
}
