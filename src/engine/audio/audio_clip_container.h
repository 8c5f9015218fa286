// One authored sound, kept in a file of its own so that many players can share it: the clip with the
// level, pitch and mixer group it plays at. Players read these fields and play the clip themselves.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/assets.h"
#include "engine/scene/authored.h"

#include <string>

class AudioClipContainer {
public:
    std::string key;  ///< The name a sound set finds it by; unique.
    AssetRef<AudioClip> audioClip;
    float volume = 1;  ///< Linear.
    float pitch = 1;
    bool isSpatialized = false;  ///< Plays placed in the world from its source's position.
    std::string mixerGroup;      ///< A group of the mixer by name; empty plays through "Master".
    RECORD(AudioClipContainer, key, audioClip, volume, pitch, isSpatialized, mixerGroup)

    const std::string& Key() const { return key; }
    ClipPtr Clip() const { return audioClip.Shared(); }
    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    bool IsSpatialized() const { return isSpatialized; }
    const std::string& MixerGroup() const { return mixerGroup; }
    /// The group to hand to a source: "Master" when none is set.
    const std::string& OutputGroup() const;

    /// Lets content name a container by the path of its file.
    static void RegisterLoader();
};
