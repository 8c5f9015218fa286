#include "presentation/hud/hud_touch_clearance.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "frame/input/touch/touch_control_overlay.h"

#include <algorithm>
#include <cmath>

float HudTouchClearance::DropBelow(const UiRect& plate, const std::vector<UiRect>& buttons, float gap) {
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

void HudTouchClearance::Wake() {
    if (const auto* rect = GetComponent<RectTransform>()) _base = rect->anchoredPosition;
}

void HudTouchClearance::LateFrame() {
    auto* rect = GetComponent<RectTransform>();
    Canvas* canvas = rect ? rect->OwnerCanvas() : nullptr;
    const TouchControlOverlay* overlay = World::Current().Find<TouchControlOverlay>();
    if (!canvas || canvas->PixelsPerUnit() <= 0) return;
    const float pixels = canvas->PixelsPerUnit();
    float drop = 0;
    if (overlay) {
        UiRect plate = rect->ScreenRect();
        plate.y += _drop * pixels;  // where it would hang at its authored place
        drop = DropBelow(plate, overlay->ShownButtonRects(), margin * pixels) / pixels;
    }
    if (std::fabs(drop - _drop) < 0.01f) return;
    _drop = drop;
    rect->SetAnchoredPosition({_base.x, _base.y - drop});
    canvas->ForceLayout();  // so that the next frame measures the plate where it now hangs
}
