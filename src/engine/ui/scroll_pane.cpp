/*
 * Turns drags, wheel turns and requests to show a control into an offset of the content. The
 * offset is not stored: Offset reads it back from the content's anchored position, and SetOffset
 * is the one place that writes it. Callers work out a wished offset and leave limits and locked
 * axes to SetOffset.
 */
#include "engine/ui/scroll_pane.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_box.h"

UiBox* ScrollPane::View() const { return viewport ? viewport.Get() : GetComponent<UiBox>(); }

Vec2 ScrollPane::Offset() const {
    const UiBox* rect = content.Get();
    // Canvas y grows upward, so content raised by 30 counts as scrolled down by 30, while x has
    // its sign flipped.
    return rect ? Vec2(-rect->anchoredPosition.x, rect->anchoredPosition.y) : Vec2(0);
}

Vec2 ScrollPane::MaxOffset() const {
    const UiBox *rect = content.Get(), *view = View();
    if (!rect || !view) return Vec2(0);
    // Sizes are read after a layout, so that content changed just now counts.
    if (Canvas* canvas = rect->OwnerCanvas()) canvas->ForceLayout();
    return glm::max(rect->Rect().Size() - view->Rect().Size(), Vec2(0));
}

void ScrollPane::SetOffset(Vec2 offset) {
    UiBox* rect = content.Get();
    if (!rect) return;
    offset = glm::clamp(offset, Vec2(0), MaxOffset());
    // A locked axis keeps the position it has, whatever was asked.
    if (!horizontal) offset.x = Offset().x;
    if (!vertical) offset.y = Offset().y;
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({-offset.x, offset.y});
}

void ScrollPane::SetVerticalNormalizedPosition(float position) {
    // With a maximum of 200, position 0.25 gives offset 150.
    SetOffset({Offset().x, MaxOffset().y * (1 - Math::Clamp01(position))});
}

void ScrollPane::EnsureVisible(const UiBox& target) {
    const UiBox* view = View();
    if (!view || !content) return;
    if (Canvas* canvas = view->OwnerCanvas()) canvas->ForceLayout();
    const UiRect shown = view->CanvasRect(), wanted = target.CanvasRect();
    Vec2 offset = Offset();
    // A target top at 120 over a view top at 100 lowers the offset by 20.
    if (wanted.Max().y > shown.Max().y) offset.y -= wanted.Max().y - shown.Max().y;
    if (wanted.y < shown.y) offset.y += shown.y - wanted.y;
    if (wanted.x < shown.x) offset.x -= shown.x - wanted.x;
    if (wanted.Max().x > shown.Max().x) offset.x += wanted.Max().x - shown.Max().x;
    SetOffset(offset);
}

void ScrollPane::OnDrag(const PointerEventData& data) {
    const UiBox* view = View();
    const Canvas* canvas = view ? view->OwnerCanvas() : nullptr;
    if (!canvas) return;
    const Vec2 delta = data.delta / canvas->PixelsPerUnit();
    SetOffset(Offset() + Vec2(-delta.x, delta.y));
}

void ScrollPane::OnScroll(const PointerEventData& data) {
    SetOffset(Offset() + Vec2(data.scroll.x, -data.scroll.y) * scrollSensitivity);
}
