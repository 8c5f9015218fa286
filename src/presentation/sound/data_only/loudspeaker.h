// Authored data only: the camp's loudspeaker, queueing announcements with a gap and a queue limit.
#pragma once

#include "engine/scene/component.h"

#include <string>

class Loudspeaker : public Component {
public:
    std::string output = "Voice";
    float gapBetweenAnnouncements = 1.5f;  ///< Seconds.
    int maxQueued = 4;
    AUTHORED(Loudspeaker, output, gapBetweenAnnouncements, maxQueued)
};
