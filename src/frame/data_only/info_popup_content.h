// The content of an information popup: an authored asset that quest pages and the popup panel name.
#pragma once

#include "engine/audio/audio_clip_container.h"
#include "engine/locale/localized_string.h"
#include "engine/ui/sprite.h"

/// The content of one information popup; an empty button label means "popup.acknowledge".
struct InfoPopupContent {
    LocalizedString title, body;
    AssetRef<Sprite> image;
    LocalizedString buttonLabel;
    AssetRef<AudioClipContainer> openSound;
    RECORD(InfoPopupContent, title, body, image, buttonLabel, openSound)
};
