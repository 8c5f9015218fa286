// Gives light loose bodies a shove when the player walks into them; heavy, kinematic and static ones
// stay where they are.
#pragma once

#include "engine/core/event.h"
#include "engine/physics/capsule_controller.h"
#include "engine/scene/component.h"

class PlayerBodyPusher : public Component {
public:
    float pushSpeed = 1.6f;  ///< The impulse along the push, and the speed below which a body is pushed again.
    float maxMass = 1;       ///< Kilograms; heavier bodies are not pushed.
    AUTHORED(PlayerBodyPusher, pushSpeed, maxMass)

private:
    void Wake() override;
    void OnContact(const ControllerHit& contact);

    Subscription _contacts;
};
