// Clips everything below its object to its rectangle, for scroll views and panels.
#pragma once

#include "engine/scene/component.h"

class RectMask : public Component {
public:
    AUTHORED(RectMask)

private:
    void Enabled() override;
    void Disabled() override;
};
