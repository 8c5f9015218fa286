// A heavy door whose leaf swings about a hinge in a filmed beat, after an optional unlock (a lock wheel
// turning, bolts drawn as blend shapes): the bunker door and the yard door. Authored data only.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/curve.h"

class PassageDoor : public Component {
public:
    Ref<MeshRenderer> leaf;  ///< The art that swings.
    Ref<Transform> hinge;    ///< A point on the hinge line; its local up is the axis.
    bool hingeAtLeafPivot = false;
    float openAngle = 0;  ///< Degrees; the sign picks the side.
    float swingSeconds = 0;
    Curve swingCurve;
    AssetRef<Material> backMaterial;
    Ref<Transform> lockWheel;
    Vec3 wheelAxis{0};
    float wheelDegrees = 0, unlockSeconds = 0;
    Curve unlockCurve;
    float unlockedWeight = 0;
    AssetRef<AudioClip> unlockClip;
    float unlockVolume = 0;
    AssetRef<AudioClip> unlockedClip;
    float unlockedVolume = 0;
    AssetRef<AudioClip> openClip;
    float openVolume = 0, swingDelay = 0, soundLead = 0, closeSeconds = 0;
    Curve closeCurve;
    AssetRef<AudioClip> closeClip;
    float closeVolume = 0, closeSoundLead = 0;
    Ref<Transform> viewPose;  ///< Where the player stands for the shot.
    AUTHORED(PassageDoor, leaf, hinge, hingeAtLeafPivot, openAngle, swingSeconds, swingCurve, backMaterial, lockWheel,
             wheelAxis, wheelDegrees, unlockSeconds, unlockCurve, unlockedWeight, unlockClip, unlockVolume,
             unlockedClip, unlockedVolume, openClip, openVolume, swingDelay, soundLead, closeSeconds, closeCurve,
             closeClip, closeVolume, closeSoundLead, viewPose)
};
