// Authored data only: a mood that would follow the peel session, ducking the music while it plays.
#pragma once

#include "engine/scene/component.h"

#include <string>

class MysteryAtmosphere : public Component {
public:
    Ref<SceneObject> peelSession;
    std::string musicMomentKey;
    float fadeInSeconds = 2, fadeOutSeconds = 2, musicFadeInSeconds = 2;
    std::string mixer = "audio/mixer.json";
    float duckLevel = 0.3f;
    float duckSeconds = 1;
    AUTHORED(MysteryAtmosphere, peelSession, musicMomentKey, fadeInSeconds, fadeOutSeconds, musicFadeInSeconds, mixer,
             duckLevel, duckSeconds)
};
