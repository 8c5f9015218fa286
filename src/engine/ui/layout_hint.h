// What a child asks of the layout group above it; a negative size asks nothing.
#pragma once

#include "engine/scene/component.h"

class LayoutHint : public Component {
public:
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = 0, flexibleHeight = 0;  ///< Share of the room left over, among the children.
    bool ignoreLayout = false;
    AUTHORED(LayoutHint, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight, ignoreLayout)
};
