// Authored data only: a track's gain on the radio's sound, with a soft limit.
#pragma once

#include "engine/scene/component.h"

class RadioTrackGain : public Component {
public:
    AUTHORED(RadioTrackGain)
};
