// Authored data only: what a collider's surface is made of.
#pragma once

#include "engine/scene/component.h"
#include "presentation/sound/data_only/sound_kinds.h"

class SurfaceId : public Component {
public:
    SurfaceType surface = SurfaceType::Default;
    AUTHORED(SurfaceId, surface)
};
