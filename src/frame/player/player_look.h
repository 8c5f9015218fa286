// Turns the first-person view: a target yaw and pitch fed by the look action, and a shown yaw and pitch
// that follow it, smoothed when asked. Yaw turns the whole body; pitch tilts only the camera pivot.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Player;

class PlayerLook : public Component {
public:
    Ref<Transform> cameraPivot;
    float rotationSpeed = 0.5f;  ///< Factor on the look action's degrees.
    float topClamp = 89;         ///< Degrees; looking down is positive.
    float bottomClamp = -89;
    bool lockCursorOnStart = true;
    AUTHORED(PlayerLook, cameraPivot, rotationSpeed, topClamp, bottomClamp, lockCursorOnStart)

    /// Seconds of the view's time constant; 0 or less follows at once.
    float Smoothing() const { return _smoothing; }
    void SetSmoothing(float seconds) { _smoothing = seconds; }
    float Pitch() const { return _pitch; }
    float Yaw() const { return _yaw; }
    Transform* CameraPivot() const { return cameraPivot.Get(); }

    void Resolve(Player& player);
    void Tick(float deltaTime);
    /// Snaps target and shown rotation at once.
    void SetRotation(float yaw, float pitch);
    /// Turns target and shown yaw together, so that smoothing does not lag a turn of the floor.
    void AddYaw(float degrees);
    void SyncFromTransform();
    void ApplyRotation();

    /// The game's wish for the pointer: captured while walking, free under menus. On a desktop the
    /// host captures it while the wish holds and no menu is open; on a phone it is never captured and
    /// never shown.
    static void SetCursorLocked(bool isLocked);
    static bool CursorLocked() { return s_cursorLocked; }
    /// Re-applies the wish when the scheme changes or the window regains focus.
    static void HookSchemeChanges();
    static float Normalize180(float angle);

private:
    void ApplyShown();
    /// The touch layer's free look in the look action's degrees; dropped under menus and while peeling.
    Vec2 TakeFreeLook() const;
    float ClampPitch(float pitch) const;

    Player* _player = nullptr;
    Ref<Transform> _yawTransform;
    float _pitch = 0, _yaw = 0;
    float _shownPitch = 0, _shownYaw = 0;
    float _smoothing = 0;
    static inline bool s_cursorLocked = false;
    static inline Subscription s_schemeChanges;
};
