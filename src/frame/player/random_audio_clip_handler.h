// A set of sounds that plays one at random without repeating any until all have played, with a little
// spread of volume and pitch. A record owned by the component that uses it.
#pragma once

#include "engine/audio/audio_clip_container.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

class AudioSource;

class RandomAudioClipHandler {
public:
    std::vector<AssetRef<AudioClipContainer>> clips;
    float spatialBlend = 1;  ///< 1 placed in the world, 0 flat.
    float maxDistance = 20;  ///< Metres; at least 1 is used.
    float pitchJitter = 0;   ///< Added to the pitch, plus or minus.
    float volumeJitter = 0;  ///< The volume is scaled by 1 plus or minus this.
    RECORD(RandomAudioClipHandler, clips, spatialBlend, maxDistance, pitchJitter, volumeJitter)

    bool HasClips() const { return !clips.empty(); }
    AudioSource* Source() const;

    /// Adds the source that this set plays on to `host`'s object.
    void Resolve(Transform& host);
    /// Plays the next clip of the pass; false when nothing could play.
    bool PlayRandom(float volumeScale);

private:
    std::vector<size_t> _remaining;  ///< Indices into `clips` not played in this pass.
    Ref<AudioSource> _source;
};
