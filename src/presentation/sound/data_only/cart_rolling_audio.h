// Authored data only: a cart's rolling loop, its volume and pitch following the cart's speed.
#pragma once

#include "engine/audio/audio_clip_container.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class CartRollingAudio : public Component {
public:
    Ref<SceneObject> body;
    AssetRef<AudioClipContainer> rollingLoop;
    float speedForFullVolume = 2;  ///< Metres a second.
    float minSpeed = 0.05f;        ///< Metres a second.
    float volumeResponse = 6;
    Vec2 pitchScaleRange{0.9f, 1.15f};
    AUTHORED(CartRollingAudio, body, rollingLoop, speedForFullVolume, minSpeed, volumeResponse, pitchScaleRange)
};
