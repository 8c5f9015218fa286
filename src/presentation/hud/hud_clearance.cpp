#include "presentation/hud/hud_clearance.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_screen.h"
#include "frame/input/touch/touch_control_overlay.h"

#include <algorithm>
#include <cmath>

float HudClearance::DropBelow(const UiRect& plate, const std::vector<UiRect>& buttons, float gap) {
    float drop = 0;
    // Each pass can only move the plate further down, onto buttons lower on the screen, so as many passes
    // as there are buttons settle it.
    for (size_t pass = 0; pass <= buttons.size(); ++pass) {
        const float top = plate.y + plate.height - drop, bottom = plate.y - drop;
        float wanted = drop;
        for (const UiRect& button : buttons) {
            const bool sharesColumns = button.x < plate.x + plate.width && plate.x < button.x + button.width;
            const bool covers = button.y < top + gap && bottom - gap < button.y + button.height;
            if (sharesColumns && covers) wanted = std::max(wanted, plate.y + plate.height - button.y + gap);
        }
        if (wanted == drop) break;
        drop = wanted;
    }
    return drop;
}

float HudClearance::InsetInto(const UiRect& plate, const UiRect& safe, float gap) {
    const float low = safe.x + gap - plate.x, high = safe.x + safe.width - gap - (plate.x + plate.width);
    if (low > 0) return low;
    return high < 0 && low < high ? high : 0.0f;
}

void HudClearance::Wake() {
    if (const auto* rect = GetComponent<UiBox>()) _base = rect->anchoredPosition;
}

void HudClearance::LateFrame() {
    auto* rect = GetComponent<UiBox>();
    Canvas* canvas = rect ? rect->OwnerCanvas() : nullptr;
    if (!canvas || canvas->PixelsPerUnit() <= 0) return;
    const float pixels = canvas->PixelsPerUnit(), gap = margin * pixels;
    UiRect plate = rect->ScreenRect();
    plate.x -= _offset.x * pixels;  // where it would sit at its authored place
    plate.y += _offset.y * pixels;
    Vec2 offset{InsetInto(plate, UiScreen::SafeArea(), gap), 0};
    plate.x += offset.x;
    if (const TouchControlOverlay* overlay = World::Current().Find<TouchControlOverlay>())
        offset.y = DropBelow(plate, overlay->ShownButtonRects(), gap);
    offset /= pixels;
    if (glm::all(glm::lessThan(glm::abs(offset - _offset), Vec2(0.01f)))) return;
    _offset = offset;
    rect->SetAnchoredPosition({_base.x + offset.x, _base.y - offset.y});
    canvas->ForceLayout();  // so that the next frame measures the plate where it now sits
}
