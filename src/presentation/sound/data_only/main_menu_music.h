// Authored data only: the menu's theme with its fades, the fade-out following the shift's loading.
#pragma once

#include "engine/audio/audio_clip_container.h"
#include "engine/scene/component.h"

#include <string>

class MainMenuMusic : public Component {
public:
    AssetRef<AudioClipContainer> theme;
    float volume = 1;
    std::string output = "Theme";
    float fadeIn = 2, fadeOut = 1.5f;  ///< Seconds.
    Ref<SceneObject> loader;
    AUTHORED(MainMenuMusic, theme, volume, output, fadeIn, fadeOut, loader)
};
