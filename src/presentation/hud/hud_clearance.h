// Keeps a plate of the display clear of what a phone puts over the screen. A plate that reaches past the
// safe area's sides (a notch) moves in until it is inside; while the touch buttons show, a plate hung from
// the top of the screen moves down below every button that shares its columns and would cover it. It goes
// back to its authored place as soon as the buttons hide. Plates that nothing reaches stay where they are.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

#include <vector>

class HudClearance : public Component {
public:
    float margin = 0;  ///< Canvas units kept from a button's edge and from the safe area's sides.
    AUTHORED(HudClearance, margin)

    /// Canvas units the plate sits away from its authored place now: x to the right, y down.
    Vec2 Offset() const { return _offset; }

    /// How far a plate at `plate` (screen pixels, at its authored place) must move down, in screen pixels,
    /// to clear `buttons` by `gap` pixels; a button below it may push it further once it has moved.
    static float DropBelow(const UiRect& plate, const std::vector<UiRect>& buttons, float gap);
    /// How far it must move right (negative: left), in screen pixels, to lie `gap` pixels inside `safe`.
    static float InsetInto(const UiRect& plate, const UiRect& safe, float gap);

private:
    void Wake() override;
    void LateFrame() override;

    Vec2 _base{0, 0};
    Vec2 _offset{0, 0};
};
