/*
 * Lays rectangles out from the root down: `Place` works out a box's own rectangle and its
 * placement on the canvas from its parent's, and `Layout` hands both to the children. The setters
 * change the authored fields and mark the canvas, but leave `_rect` and `_placement` alone; those
 * are written in `Place` and `LayoutAsRoot`, so a changed box needs a layout before they agree
 * with its fields.
 */
#include "engine/ui/ui_box.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"

void UiBox::LayoutAsRoot(const UiRect& area) {
    _rect = {0, 0, area.width, area.height};
    _placement = {area.Min(), {1, 1}};
    for (const auto& child : Owner().Children()) {
        if (!child->ActiveSelf()) continue;
        // A child without a `UiBox` ends the descent: boxes further below it are not laid out from
        // here.
        if (auto* rect = child->GetComponent<UiBox>()) rect->Layout(_rect, _placement);
    }
}

void UiBox::Wake() { MarkLayoutDirty(); }

void UiBox::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    MarkLayoutDirty();
}

void UiBox::SetPivot(Vec2 value) {
    pivot = value;
    MarkLayoutDirty();
}

void UiBox::SetAnchoredPosition(Vec2 value) {
    // An unchanged value marks nothing, so setting the same position again costs no layout.
    if (anchoredPosition == value) return;
    anchoredPosition = value;
    MarkLayoutDirty();
}

void UiBox::SetSizeDelta(Vec2 value) {
    if (sizeDelta == value) return;
    sizeDelta = value;
    MarkLayoutDirty();
}

void UiBox::SetRegion(const UiRect& fractions) {
    anchorMin = fractions.Min();
    anchorMax = fractions.Max();
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
    MarkLayoutDirty();
}

void UiBox::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0, 0};
    // The size is added to the anchors' span, so both sides are taken off: an inset of 10 in a
    // parent of 400 by 300 gives 380 by 280, centred.
    sizeDelta = {-2 * inset, -2 * inset};
    MarkLayoutDirty();
}

void UiBox::SetScale(const Vec3& scale) {
    Owner().SetLocalScale(scale);
    MarkLayoutDirty();
}

UiRect UiBox::ScreenRect() const {
    const Canvas* canvas = OwnerCanvas();
    const float factor = canvas ? canvas->PixelsPerUnit() : 1.0f;
    const UiRect rect = CanvasRect();
    return {rect.x * factor, rect.y * factor, rect.width * factor, rect.height * factor};
}

Canvas* UiBox::OwnerCanvas() const { return Owner().GetComponentInParent<Canvas>(); }

void UiBox::MarkLayoutDirty() {
    if (Canvas* canvas = OwnerCanvas()) canvas->MarkLayoutDirty();
}

// In a parent of 400 by 300 at the origin, the default fields put both anchors at (200, 150) and
// give a size of 100 by 100, so `_rect` is (-50, -50, 100, 100) and the pivot lies at (200, 150)
// in the parent.
void UiBox::Place(const UiRect& parentRect, const UiPlacement& parentPlacement, bool ownScale) {
    const Vec2 lowAnchor = parentRect.Min() + parentRect.Size() * anchorMin;
    const Vec2 highAnchor = parentRect.Min() + parentRect.Size() * anchorMax;
    // A `sizeDelta` more negative than the span gives an empty rectangle, not an inverted one.
    const Vec2 size = glm::max(highAnchor - lowAnchor + sizeDelta, Vec2(0));
    const Vec2 pivotInParent = lowAnchor + (highAnchor - lowAnchor) * pivot + anchoredPosition;
    _rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Vec2 scale = ownScale ? Vec2(Owner().LocalScale()) : Vec2(1);
    _placement = {parentPlacement.Apply(pivotInParent), parentPlacement.scale * scale};
}

void UiBox::Layout(const UiRect& parentRect, const UiPlacement& parentPlacement) {
    Layout(parentRect, parentPlacement, true);
}

// An empty parent leaves the anchors no span, so the size comes from `sizeDelta` alone. The own
// scale is left out because the object's world matrix applies it on drawing; here it would count
// twice.
void UiBox::LayoutAsWorldRoot() { Layout({0, 0, 0, 0}, {}, false); }

void UiBox::Layout(const UiRect& parentRect, const UiPlacement& parentPlacement, bool ownScale) {
    Place(parentRect, parentPlacement, ownScale);
    if (auto* group = GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
        // A group that fits its own size to its children is placed again at that size.
        if (group->Arrange(*this)) Place(parentRect, parentPlacement, ownScale);
    }
    for (const auto& child : Owner().Children()) {
        if (!child->ActiveSelf()) continue;
        if (auto* rect = child->GetComponent<UiBox>()) rect->Layout(_rect, _placement);
    }
}
