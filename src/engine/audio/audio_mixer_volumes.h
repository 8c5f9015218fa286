// The volume settings are linear amounts from 0 to 1; the mixer's channels take decibels.
#pragma once

#include "engine/audio/audio_mixer.h"

#include <string_view>

class AudioMixerVolumes {
public:
    static constexpr std::string_view MasterParam = "MasterVolume";
    static constexpr std::string_view MusicParam = "MusicVolume";
    static constexpr std::string_view SfxParam = "SFXVolume";
    static constexpr std::string_view AmbientParam = "AmbientVolume";
    static constexpr std::string_view MysteryParam = "MysteryVolume";  ///< Follows the music setting.
    static constexpr std::string_view VoiceParam = "VoiceVolume";
    static constexpr float MinDecibels = -80;    ///< Written for silence.
    static constexpr float MinLinear = 0.0001f;  ///< Amounts at or below this are silence.

    /// -80 at or below `MinLinear`, otherwise 20 log10 of the amount clamped into 0 to 1.
    static float LinearToDecibels(float linear);
    /// 0 at or below -80 dB, otherwise 10^(dB / 20) clamped into 0 to 1.
    static float DecibelsToLinear(float decibels);

    /// Writes `linear` as decibels to an exposed parameter; nothing without a mixer or such a parameter.
    static void Set(AudioMixer* mixer, std::string_view parameter, float linear);
    /// The linear amount of an exposed parameter, or `fallback` without a mixer or such a parameter.
    static float Get(const AudioMixer* mixer, std::string_view parameter, float fallback);
};
