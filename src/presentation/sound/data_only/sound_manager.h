// Authored data only: flat one-shots, pitched plays and named loops through an SFX group, with a pool
// of placed ones.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "presentation/sound/data_only/audio_clip_holder.h"
#include "presentation/sound/data_only/sound_manager_3d.h"

#include <string>

class SoundManager : public Component {
public:
    AssetRef<AudioClipHolder> clipHolder;
    std::string sfxGroup = "SFX";
    Ref<AudioSource> oneShotSource;
    SoundManager3D soundManager3D;
    AUTHORED(SoundManager, clipHolder, sfxGroup, oneShotSource, soundManager3D)
};
