// Authored data only: variations handed out first from its own clips, then from a holder's containers.
#pragma once

#include "presentation/sound/data_only/audio_clip_holder.h"

#include <vector>

struct AudioClipBag {
    std::vector<AssetRef<AudioClipContainer>> clips;
    AssetRef<AudioClipHolder> holder;
    RECORD(AudioClipBag, clips, holder)
};
