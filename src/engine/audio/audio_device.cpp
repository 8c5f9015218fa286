/*
 * Picks the back end once, at opening, so callers drive one interface whether or not sound is
 * heard.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/openal_device.h"
#include "engine/audio/silent_device.h"
#include "engine/core/log.h"

std::unique_ptr<AudioDevice> AudioDevice::Open(bool headless) {
    // Returns before the sound hardware is even tried.
    if (headless) return std::make_unique<SilentDevice>();
    if (auto device = OpenAlDevice::OpenDefault()) {
        Log::Info("audio: playing on {} with {} voices", device->Name(), device->VoiceCount());
        return device;
    }
    Log::Info("audio: no sound device; the game runs silently");
    return std::make_unique<SilentDevice>();
}
