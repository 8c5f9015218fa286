// The root of the first-person player: it wires its parts together when it wakes, ticks them in a fixed
// order each frame while the controls are on, and holds the one switch that turns the controls off for
// menus, the terminal and the peel session.
#pragma once

#include "engine/scene/component.h"
#include "frame/player/player_settings.h"

class Interactor;
class PlayerFootsteps;
class PlayerInputReader;
class PlayerLook;
class PlayerMove;

class Player : public Component {
public:
    Ref<PlayerInputReader> input;
    Ref<PlayerLook> look;
    Ref<PlayerMove> move;
    Ref<Interactor> interactor;
    Ref<PlayerFootsteps> footsteps;
    Ref<Transform> playerCamera;  ///< The first-person camera's object, below the look's pivot.
    AUTHORED(Player, input, look, move, interactor, footsteps, playerCamera)

    PlayerInputReader& Input() const;
    PlayerLook& Look() const;
    PlayerMove& Move() const;
    Interactor& GetInteractor() const;
    PlayerFootsteps& Footsteps() const;
    Transform* Camera() const { return playerCamera.Get(); }
    Transform& GetTransform() const { return Owner(); }

    /// The switch is on and no loading cover holds the shift back.
    bool ControlsEnabled() const;
    /// Off: the body stops and the focus clears. On: the interaction waits a frame and a crouch key
    /// still held from the menu is ignored until released. `updateCursor` also sets the cursor wish.
    void SetControlsEnabled(bool isEnabled, bool updateCursor);
    /// The switch is on and every part the loading gate needs is set and running.
    bool CanSettleForMobileEntry() const;
    /// Copies the player-facing settings into the parts that are set.
    void ApplySettings(const PlayerSettings& settings);

private:
    void Wake() override;
    void Frame() override;
    void LateFrame() override;
    void Destroyed() override;
    bool HasParts() const;

    bool _controlsEnabled = true;
    bool _wired = false;
    Subscription _settingsApplied;
};
