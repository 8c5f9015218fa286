// Marks the visual of a loose hidden item. Authored data only: nothing plants or reveals items yet.
#pragma once

#include "engine/scene/component.h"

class HiddenItemVisual : public Component {
public:
    AUTHORED(HiddenItemVisual)
};
