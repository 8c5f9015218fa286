// A revealed item rising, flying to the hand, inspected and bagged. Authored data only: nothing plants or reveals items
// yet.
#pragma once

#include "engine/scene/component.h"

class HiddenItemPickup : public Component {
public:
    AUTHORED(HiddenItemPickup)
};
