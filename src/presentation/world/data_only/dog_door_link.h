// The pet flap cut into a sliding door, which the puppy hops through. Authored data only.
#pragma once

#include "engine/scene/component.h"
#include "frame/player/random_audio_clip_handler.h"

class DogDoorLink : public Component {
public:
    Ref<SceneObject> door;      ///< Empty: the parent's sliding door.
    Ref<Transform> flapCenter;  ///< The middle of the opening.
    Ref<Transform> flap;        ///< Hinged on its top edge, swinging about its local x.
    float swingAngle = 0;       ///< Degrees.
    float swingStiffness = 0;   ///< Per second squared.
    float swingDamping = 0;     ///< Per second.
    float pushStartsAt = 0;     ///< Share of the hop, 0 to 1.
    AudioClipContainer openSound, closeSound;
    AUTHORED(DogDoorLink, door, flapCenter, flap, swingAngle, swingStiffness, swingDamping, pushStartsAt, openSound,
             closeSound)
};
