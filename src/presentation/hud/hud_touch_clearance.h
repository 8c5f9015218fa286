// Keeps a plate of the display clear of the touch buttons. While they show, a plate hung from the top of
// the screen moves down below every button that shares its columns and would cover it; it goes back to its
// authored place as soon as the buttons hide. Plates the buttons never reach stay where they are.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

#include <vector>

class HudTouchClearance : public Component {
public:
    float margin = 0;  ///< Canvas units kept between a button's bottom edge and the plate's top.
    AUTHORED(HudTouchClearance, margin)

    /// Canvas units the plate hangs below its authored place now.
    float Drop() const { return _drop; }

    /// How far a plate at `plate` (screen pixels, at its authored place) must move down, in screen pixels,
    /// to clear `buttons` by `gap` pixels; a button below it may push it further once it has moved.
    static float DropBelow(const UiRect& plate, const std::vector<UiRect>& buttons, float gap);

private:
    void Wake() override;
    void LateFrame() override;

    Vec2 _base{0, 0};
    float _drop = 0;
};
