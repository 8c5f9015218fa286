// What a floor is made of, for the sound of steps on it: "Boards", "Concrete", "Snow".
#pragma once

#include "engine/scene/component.h"

#include <string>

class GroundSurface : public Component {
public:
    std::string surface;
    AUTHORED(GroundSurface, surface)
};
