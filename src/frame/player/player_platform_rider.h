// Carries the player along with the platform under the feet, turns the view with its turn, pushes the
// player out of moving bodies on the push layers, and hands the platform's velocity to the mover when
// the player leaves it through the air.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/physics/capsule_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class CharacterController;
class Player;
class PlayerPlatform;

class PlayerPlatformRider : public Component {
public:
    LayerMask pushLayers = LayerMask::Nothing();
    float maxCarryPerFrame = 3;  ///< Metres; a platform that moves further has teleported, and is let go.
    AUTHORED(PlayerPlatformRider, pushLayers, maxCarryPerFrame)

    static constexpr float PushSkin = 0.01f;  ///< Metres added to each push-out.
    static constexpr float MotionEpsilonSquared = 0.00000001f;

    PlayerPlatform* Platform() const { return _platform.Get(); }

private:
    void Wake() override;
    void LateFrame() override;
    void Disabled() override;

    void OnContact(const ControllerHit& contact);
    void Carry(float dt, bool grounded);
    void PushOut();
    void PickPlatform(bool grounded);
    void Turn(float degrees);

    Ref<Player> _player;
    Ref<CharacterController> _controller;
    Ref<PlayerPlatform> _platform;
    Mat4 _platformPrev{1};
    Vec3 _platformVelocity{0};
    Ref<PlayerPlatform> _hitPlatform;
    int64_t _hitFrame = -1;
    bool _carrying = false;
    Subscription _contacts;
};
