// Authored data only: bounce and impact sets by surface; an entry without an impact set uses its bounce set.
#pragma once

#include "presentation/sound/data_only/impact_sound_set.h"
#include "presentation/sound/data_only/sound_kinds.h"

#include <vector>

struct SurfaceAudioDatabase {
    struct Entry {
        SurfaceType surface = SurfaceType::Default;
        AssetRef<ImpactSoundSet> bounce, impact;
        RECORD(Entry, surface, bounce, impact)
    };

    AssetRef<ImpactSoundSet> defaultBounce, defaultImpact;
    std::vector<Entry> entries;
    RECORD(SurfaceAudioDatabase, defaultBounce, defaultImpact, entries)
};
