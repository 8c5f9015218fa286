// Marks a moving body (a lift, a cart, a turning floor) whose colliders carry the player who stands on it.
#pragma once

#include "engine/scene/component.h"

class PlayerPlatform : public Component {
public:
    AUTHORED(PlayerPlatform)
};
