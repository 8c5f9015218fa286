// Muffles every sound source on its object, as if heard through a wall.
#pragma once

#include "engine/audio/audio_math.h"
#include "engine/scene/component.h"

class AudioLowPassFilter : public Component {
public:
    float cutoffFrequency = AudioMath::OpenCutoff;  ///< Hertz.
    AUTHORED(AudioLowPassFilter, cutoffFrequency)

private:
    void Wake() override;
};
