// Where the world is heard from: the first active listener's object gives the pose.
#pragma once

#include "engine/scene/component.h"

class AudioListener : public Component {
public:
    AUTHORED(AudioListener)
};
