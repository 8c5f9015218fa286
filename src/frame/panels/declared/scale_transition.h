// A panel transition that scales the panel in and out, optionally fading along. Declared so that
// content naming it is understood; it carries its data and does nothing in this build.
#pragma once

#include "engine/scene/component.h"

class ScaleTransition : public Component {
public:
    float showDuration = 0, hideDuration = 0;  ///< Seconds.
    Vec3 hiddenScale{1, 1, 1};
    bool fadeAlongside = false;
    int ease = 0;  ///< An easing code, as the fade transition reads them.
    AUTHORED(ScaleTransition, showDuration, hideDuration, hiddenScale, fadeAlongside, ease)
};
