/*
 * Supplies the fallback mixer group and hooks the container into asset loading.
 */
#include "engine/audio/audio_clip_container.h"

#include "engine/scene/record_asset.h"

const std::string& AudioClipContainer::OutputGroup() const {
    // Static, because the function returns a reference.
    static const std::string master = "Master";
    return mixerGroup.empty() ? master : mixerGroup;
}

void AudioClipContainer::RegisterLoader() { Assets::RegisterRecordLoader<AudioClipContainer>(); }
