/*
 * Turns the named actions of one input map into gated answers and events for gameplay. Resolve
 * fills the action table, subscribes the events and enables the map; before that, lookups by
 * PlayerAction give null and the queries report nothing pressed. Held, Pressed and the vector
 * queries go through IsGameplayInputBlocked, which refreshes the menu latch before it answers, so
 * callers need no order among themselves. The subscriptions capture this object and stay in
 * _callbacks until Destroyed clears them.
 */
#include "frame/input/player_input_reader.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/input/input_system.h"
#include "frame/input/input_scheme_tracker.h"

void PlayerInputReader::Resolve() {
    // A failed lookup leaves _isResolved false, so a later call tries again.
    if (_isResolved || !ResolveMap()) return;
    for (size_t i = 0; i < PlayerActionCount; ++i) {
        // Indices 0 to 13, Move to Journal, log an error when missing; from PeelAutoHold at 14 on,
        // a missing action is silently null. Either way Resolve goes on, so users of the table
        // check for null.
        const bool required = i < static_cast<size_t>(FirstOptionalAction);
        _actions[i] = required ? FindAction(PlayerActionNames[i]) : FindPlayerAction(PlayerActionNames[i]);
    }
    HookEvents();
    // The gate also looks before every input update, so that a key released between two queries is
    // known as released before the next press arrives.
    _callbacks.Add(_system->OnBeforeUpdate.Subscribe([this](InputUpdateKind) { TickGate(); }));
    _isResolved = true;
    // Runs before Enable, so a binding mask set by the layer is in place when the map goes live.
    if (AttachTouchLayer) AttachTouchLayer(Owner(), *_map);
    _map->Enable();
}

bool PlayerInputReader::ResolveMap() {
    _system = Engine::Exists() ? &Engine::Current().Input() : nullptr;
    _asset = actions.empty() || !_system ? nullptr : _system->FindAsset(actions);
    if (!_asset) {
        Log::Error("PlayerInputReader is missing its InputActionAsset.");
        return false;
    }
    _map = _asset->FindMap(actionMapName);
    if (!_map) Log::Error("Input action map '{}' was not found.", actionMapName);
    return _map != nullptr;
}

void PlayerInputReader::HookEvents() {
    Forward(PlayerAction::PeelExit, OnPeelExitPressed, true);
    Forward(PlayerAction::Journal, OnJournalPressed, true);
    Forward(PlayerAction::Package, OnPackageStarted, true);
    ForwardCancel(PlayerAction::Package, OnPackageCanceled);
    Forward(PlayerAction::Menu, OnMenuPressed, false);
    Forward(PlayerAction::Interact, OnInteractPressed, true);
    ForwardCancel(PlayerAction::Interact, OnInteractReleased);
    Forward(PlayerAction::Jump, OnJumpPressed, true);
}

void PlayerInputReader::Forward(PlayerAction action, Event<>& event, bool gated) {
    InputAction* input = Action(action);
    if (!input) return;
    // The gate is asked when the action performs, not when it is subscribed. Of the forwarded
    // presses only Menu is ungated, so it still gets through while a menu is open.
    _callbacks.Add(input->OnPerformed.Subscribe([this, input, &event, gated](const ActionContext&) {
        if (!gated || !IsGameplayInputBlocked(input)) event.Raise();
    }));
}

// Releases skip the gate: a listener that began something on the press still hears its end when a
// menu opened in between. It can therefore also hear a release whose press was blocked.
void PlayerInputReader::ForwardCancel(PlayerAction action, Event<>& event) {
    if (InputAction* input = Action(action))
        _callbacks.Add(input->OnCanceled.Subscribe([&event](const ActionContext&) { event.Raise(); }));
}

InputAction* PlayerInputReader::FindAction(std::string_view name) const {
    InputAction* action = FindPlayerAction(name);
    if (!action) Log::Error("Input action '{}' was not found in '{}'.", name, actionMapName);
    return action;
}

InputAction* PlayerInputReader::FindPlayerAction(std::string_view name) const {
    return _map ? _map->FindAction(name) : nullptr;
}

InputAction* PlayerInputReader::FindUIAction(std::string_view name) const {
    return _asset ? _asset->FindAction("UI/" + std::string(name)) : nullptr;
}

InputActionMap* PlayerInputReader::LiveMap() const {
    // The engine may end before the scene does; its maps go with it.
    const bool live = _map && Engine::Exists() && &Engine::Current().Input() == _system;
    return live ? _map : nullptr;
}

void PlayerInputReader::Enabled() {
    if (InputActionMap* map = LiveMap()) map->Enable();
}

void PlayerInputReader::Disabled() {
    if (InputActionMap* map = LiveMap()) map->Disable();
}

void PlayerInputReader::Destroyed() { _callbacks.Clear(); }

// Without a live map the latch keeps its last result.
void PlayerInputReader::TickGate() {
    if (InputActionMap* map = LiveMap()) _menu.Tick(*map, Time::FrameCount());
}

bool PlayerInputReader::IsGameplayInputBlocked(const InputAction* action) {
    TickGate();
    return _menu.IsOpen() || _menu.IsLatched(action);
}

bool PlayerInputReader::Held(const InputAction* action) {
    return action && !IsGameplayInputBlocked(action) && action->IsPressed();
}

bool PlayerInputReader::Pressed(const InputAction* action) {
    return action && !IsGameplayInputBlocked(action) && action->WasPressedThisFrame();
}

bool PlayerInputReader::FromGamepad(const InputAction* action) const {
    const InputDevice* device = action ? action->ActiveDevice() : nullptr;
    return device && device->Kind() == DeviceKind::Gamepad;
}

Vec2 PlayerInputReader::Move() {
    const InputAction* move = Action(PlayerAction::Move);
    if (!move || IsGameplayInputBlocked(move)) return {0, 0};
    return move->ReadVector2();
}

Vec2 PlayerInputReader::Look() {
    const InputAction* look = Action(PlayerAction::Look);
    if (!look || IsGameplayInputBlocked(look)) return {0, 0};
    // A stick gives a rate and needs the frame time; pointer motion is already a distance. Full
    // deflection at 120 for 1/60 s gives 2, as do 8 pixels at 0.25.
    const float speed = FromGamepad(look) ? gamepadLookSpeed * Time::Delta() : mouseSensitivity;
    Vec2 value = look->ReadVector2() * speed;
    if (invertY) value.y = -value.y;
    return value;
}

Vec2 PlayerInputReader::LookStick() {
    const InputAction* look = Action(PlayerAction::Look);
    if (!FromGamepad(look) || IsGameplayInputBlocked(look)) return {0, 0};
    Vec2 value = look->ReadVector2();
    if (invertY) value.y = -value.y;
    return value;
}

Vec2 PlayerInputReader::PeelRotateStick() {
    const InputAction* move = Action(PlayerAction::Move);
    if (!FromGamepad(move) || IsGameplayInputBlocked(move)) return {0, 0};
    return move->ReadVector2() * (gamepadRotateSpeed * Time::Delta());
}

bool PlayerInputReader::IsSprinting() {
    const InputAction* sprint = Action(PlayerAction::Sprint);
    // Returning here leaves the toggle unticked, so a gamepad sprint keeps its state while a menu
    // is open.
    if (IsGameplayInputBlocked(sprint)) return false;
    if (!InputSchemeTracker::IsGamepad()) return Held(sprint);
    const bool pressed = Pressed(sprint) && FromGamepad(sprint);
    _sprint.Tick(Time::FrameCount(), pressed, glm::length(Move()), sprintStopDeadzone, sprintStopDelay,
                 Time::RealNow());
    return _sprint.IsOn();
}

// An opening menu also makes Held false and so ends this latch; the menu latch then keeps the
// still pressed key blocked until its release.
bool PlayerInputReader::IsCrouchHeld() {
    const bool held = Held(PlayerAction::Crouch);
    if (!_crouchLatched) return held;
    if (!held) _crouchLatched = false;
    return false;
}

void PlayerInputReader::IgnoreCrouchUntilReleased() {
    const InputAction* crouch = Action(PlayerAction::Crouch);
    // Reads the raw state, not Held, so a crouch key already blocked by a menu is latched too.
    _crouchLatched = crouch && crouch->IsPressed();
}

bool PlayerInputReader::WasJournalPressedThisFrame() const {
    const InputAction* journal = Action(PlayerAction::Journal);
    // Pressed would answer false here while the journal itself counts as an open modal panel.
    return journal && journal->WasPressedThisFrame();
}

int PlayerInputReader::ToolSlotPressedThisFrame() {
    constexpr PlayerAction Slots[] = {PlayerAction::Tool1, PlayerAction::Tool2, PlayerAction::Tool3,
                                      PlayerAction::Tool4};
    // The lowest slot wins: Tool2 and Tool4 pressed in one frame give 2.
    for (int slot = 0; slot < 4; ++slot)
        if (Pressed(Slots[slot])) return slot + 1;
    return 0;
}

bool PlayerInputReader::CanMoveAfterLoading(const InputDevice* gamepad) {
    const InputAction* move = Action(PlayerAction::Move);
    if (!gamepad || !move || !move->IsEnabled() || IsGameplayInputBlocked(move)) return false;
    return move->IsBoundTo(*gamepad, "leftStick");
}
