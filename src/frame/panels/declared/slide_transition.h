// A panel transition that slides the panel in from an offset and out to it, optionally fading along.
// Declared so that content naming it is understood; it carries its data and does nothing in this build.
#pragma once

#include "engine/scene/component.h"

class SlideTransition : public Component {
public:
    float showDuration = 0, hideDuration = 0;  ///< Seconds.
    Vec2 offscreenOffset{0, 0};                ///< Canvas units from the resting position, the way in and out.
    bool fadeAlongside = false;
    int ease = 0;  ///< An easing code, as the fade transition reads them.
    AUTHORED(SlideTransition, showDuration, hideDuration, offscreenOffset, fadeAlongside, ease)
};
