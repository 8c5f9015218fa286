// Authored data only: the camp radio, with its playlist, ducking, quiet level and small-speaker filter.
#pragma once

#include "engine/scene/component.h"
#include "presentation/sound/data_only/radio_playlist.h"

#include <string>

class Radio : public Component {
public:
    AssetRef<RadioPlaylist> playlist;
    std::string output = "Music";
    std::string noBroadcastLine;
    float noBroadcastLineDuration = 3;  ///< Seconds.
    float volume = 0.8f;
    float gapBetweenTracks = 4;  ///< Seconds.
    float duckedVolume = 0.25f, duckAttack = 0.3f, duckRelease = 1.2f;
    float quietVolume = 0.2f;
    float minDistance = 1, maxDistance = 12;  ///< Metres.
    Ref<SceneObject> speakerFilter;
    float speakerCutoffHz = 4500;
    std::string toggleSoundKey, turnOnPrompt, turnOffPrompt;
    AUTHORED(Radio, playlist, output, noBroadcastLine, noBroadcastLineDuration, volume, gapBetweenTracks, duckedVolume,
             duckAttack, duckRelease, quietVolume, minDistance, maxDistance, speakerFilter, speakerCutoffHz,
             toggleSoundKey, turnOnPrompt, turnOffPrompt)

    /// Whether the player has switched the radio off: never, since nothing here plays it.
    bool HasObservedSwitchOff() const { return _switchedOff; }

private:
    bool _switchedOff = false;
};
