/*
 * Makes the audio components and assets known to the engine, so that content can name them.
 * Components go into the registry passed in, while the asset loaders go to `Assets`, which takes
 * no instance here.
 */
#include "engine/audio/audio_components.h"

#include "engine/audio/audio_clip_container.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav_file.h"
#include "engine/scene/assets.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/content_files.h"

#include <stdexcept>

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource>();
    registry.Add<AudioListener>();
    registry.Add<AudioLowPassFilter>();
}

void RegisterAudioAssets() {
    AudioClipContainer::RegisterLoader();
    Assets::RegisterLoader<AudioClip>([](const std::string& path, std::string& error) -> std::shared_ptr<AudioClip> {
        // Checked before the path is resolved, so a refused path never reaches the file reader.
        if (!ContentFiles::IsSafe(path)) {
            error = "the path climbs out of the content folders";
            return nullptr;
        }
        try {
            return WavFile::Read(ContentFiles::Resolve(path).string());
        } catch (const std::runtime_error& failure) {
            // The reader throws, but a loader reports through `error` and a null result.
            error = failure.what();
            return nullptr;
        }
    });
}
