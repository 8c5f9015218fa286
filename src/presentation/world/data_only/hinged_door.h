// A door leaf swung about its local up, saved by its key. Authored data only.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/curve.h"
#include "frame/player/random_audio_clip_handler.h"

#include <string>

class HingedDoor : public Component {
public:
    Ref<Transform> leaf;  ///< Empty: this object.
    float openAngle = 0;  ///< Degrees; the sign picks the side.
    float swingDuration = 0;
    Curve swingCurve;
    bool startOpen = false;
    std::string saveKey;  ///< Empty: not saved.
    AudioClipContainer openSound, closeSound;
    AUTHORED(HingedDoor, leaf, openAngle, swingDuration, swingCurve, startOpen, saveKey, openSound, closeSound)
};
