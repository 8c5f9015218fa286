#include "engine/audio/audio_low_pass_filter.h"

#include "engine/audio/audio_source.h"

void AudioLowPassFilter::Wake() {
    // A filter may be added after the sources on its object woke.
    for (const auto& component : Owner().Components()) {
        if (auto* source = dynamic_cast<AudioSource*>(component.get()); source && !source->_filter)
            source->_filter = this;
    }
}
