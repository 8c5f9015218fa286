// The game's one view of the player's actions: held and pressed queries behind the menu latch, look and
// movement vectors, sprint and crouch with their latches, and the press events.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "frame/input/menu_latch.h"
#include "frame/input/player_action.h"
#include "frame/input/sprint_toggle.h"

#include <array>
#include <functional>
#include <string>

class InputAction;
class InputActionAsset;
class InputActionMap;
class InputDevice;
class InputSystem;

class PlayerInputReader : public Component {
public:
    std::string actions;  ///< The name of the bindings asset that holds the "Player" and "UI" maps.
    std::string actionMapName = "Player";
    float mouseSensitivity = 0.25f;  ///< Look per pixel of pointer motion.
    bool invertY = false;
    float gamepadLookSpeed = 120;   ///< Look per second at full deflection of the right stick.
    float gamepadRotateSpeed = 90;  ///< Potato turn per second at full deflection of the left stick.
    float sprintStopDeadzone = 0.2f;
    float sprintStopDelay = 0.3f;  ///< Real seconds of a resting stick that end the gamepad sprint.
    AUTHORED(PlayerInputReader, actions, actionMapName, mouseSensitivity, invertY, gamepadLookSpeed, gamepadRotateSpeed,
             sprintStopDeadzone, sprintStopDelay)

    /// Attaches the touch control layer to the player, once such a layer exists: it masks the map to the
    /// gamepad's bindings and feeds its virtual gamepad. Unset, the step is skipped.
    static inline std::function<void(Transform& player, InputActionMap& map)> AttachTouchLayer;

    /// Finds the map and its actions, hooks the press events and enables the map; once.
    void Resolve();
    bool IsResolved() const { return _isResolved; }

    InputAction* Action(PlayerAction action) const { return _actions[static_cast<size_t>(action)]; }
    InputAction* FindAction(std::string_view name) const;
    InputAction* FindPlayerAction(std::string_view name) const;
    InputAction* FindUIAction(std::string_view name) const;

    // Queries behind the menu gate.
    bool Held(const InputAction* action);
    bool Pressed(const InputAction* action);
    bool Held(PlayerAction action) { return Held(Action(action)); }
    bool Pressed(PlayerAction action) { return Pressed(Action(action)); }
    bool IsGameplayInputBlocked(const InputAction* action);
    /// x right, y forward.
    Vec2 Move();
    /// Degrees of this frame before the look's rotation speed: +x right, +y up.
    Vec2 Look();
    Vec2 LookStick();
    Vec2 PeelRotateStick();
    bool IsSprinting();
    bool IsCrouchHeld();
    void IgnoreCrouchUntilReleased();
    bool IsCrouchLatched() const { return _crouchLatched; }
    void SetCrouchLatched(bool latched) { _crouchLatched = latched; }
    /// Not gated: the journal opens over menus.
    bool WasJournalPressedThisFrame() const;
    int ToolCycleThisFrame() { return int(Pressed(PlayerAction::ToolNext)) - int(Pressed(PlayerAction::ToolPrev)); }
    int PeelZoomStep() { return int(Pressed(PlayerAction::PeelZoomIn)) - int(Pressed(PlayerAction::PeelZoomOut)); }
    /// 1 to 4 for the first tool key pressed this frame; 0 for none.
    int ToolSlotPressedThisFrame();
    /// Whether `gamepad`'s left stick drives movement now: the loading gate's movement-ready test.
    bool CanMoveAfterLoading(const InputDevice* gamepad);

    Event<> OnInteractPressed, OnInteractReleased, OnJumpPressed, OnPeelExitPressed, OnPackageStarted,
        OnPackageCanceled, OnMenuPressed, OnJournalPressed;

private:
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

    bool ResolveMap();
    void HookEvents();
    /// Raises `event` when `action` performs, unless gated and blocked.
    void Forward(PlayerAction action, Event<>& event, bool gated);
    void ForwardCancel(PlayerAction action, Event<>& event);
    void TickGate();
    bool FromGamepad(const InputAction* action) const;
    InputActionMap* LiveMap() const;

    InputSystem* _system = nullptr;
    InputActionAsset* _asset = nullptr;
    InputActionMap* _map = nullptr;
    std::array<InputAction*, PlayerActionCount> _actions{};
    bool _isResolved = false;
    bool _crouchLatched = false;
    MenuLatch _menu;
    SprintToggle _sprint;
    Subscriptions _callbacks;
};
