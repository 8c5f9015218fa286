/*
 * Resolves anchors, pivot, offset and size into a rectangle and a placement on the canvas, working
 * from parent to child. The setters store values and mark the canvas's layout dirty; the results
 * appear once a layout pass runs Place. A pass starts at one of the two root methods, and Layout
 * then places an object, lets its layout group arrange the children, and descends into the active
 * ones.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"

void RectTransform::LayoutAsRoot(const UiRect& area) {
    // The root's rectangle starts at zero and the area's corner goes into the placement instead,
    // so children measure from (0, 0) wherever the area lies.
    _rect = {0, 0, area.width, area.height};
    _placement = {area.Min(), {1, 1}};
    for (const auto& child : Owner().Children()) {
        if (!child->ActiveSelf()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) rect->Layout(_rect, _placement);
    }
}

void RectTransform::Wake() { MarkLayoutDirty(); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    MarkLayoutDirty();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    MarkLayoutDirty();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    if (anchoredPosition == value) return;
    anchoredPosition = value;
    MarkLayoutDirty();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    if (sizeDelta == value) return;
    sizeDelta = value;
    MarkLayoutDirty();
}

void RectTransform::SetRegion(const UiRect& fractions) {
    anchorMin = fractions.Min();
    anchorMax = fractions.Max();
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
    MarkLayoutDirty();
}

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0, 0};
    // The size is relative to the anchored span, so an inset of 10 stores -20, which leaves 10
    // units free on each side around the centred pivot.
    sizeDelta = {-2 * inset, -2 * inset};
    MarkLayoutDirty();
}

void RectTransform::SetScale(const Vec3& scale) {
    Owner().SetLocalScale(scale);
    MarkLayoutDirty();
}

UiRect RectTransform::ScreenRect() const {
    const Canvas* canvas = OwnerCanvas();
    const float factor = canvas ? canvas->PixelsPerUnit() : 1.0f;
    const UiRect rect = CanvasRect();
    return {rect.x * factor, rect.y * factor, rect.width * factor, rect.height * factor};
}

Canvas* RectTransform::OwnerCanvas() const { return Owner().GetComponentInParent<Canvas>(); }

void RectTransform::MarkLayoutDirty() {
    if (Canvas* canvas = OwnerCanvas()) canvas->MarkLayoutDirty();
}

// The rectangle is stored relative to the pivot, which makes scaling happen around it. In a parent
// of 200x100 at the origin, full anchors, a sizeDelta of (-20, -20) and a centred pivot give size
// 180x80, the pivot at (100, 50) and a rectangle starting at (-90, -40).
void RectTransform::Place(const UiRect& parentRect, const UiPlacement& parentPlacement, bool ownScale) {
    const Vec2 lowAnchor = parentRect.Min() + parentRect.Size() * anchorMin;
    const Vec2 highAnchor = parentRect.Min() + parentRect.Size() * anchorMax;
    const Vec2 size = glm::max(highAnchor - lowAnchor + sizeDelta, Vec2(0));
    const Vec2 pivotInParent = lowAnchor + (highAnchor - lowAnchor) * pivot + anchoredPosition;
    _rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Vec2 scale = ownScale ? Vec2(Owner().LocalScale()) : Vec2(1);
    _placement = {parentPlacement.Apply(pivotInParent), parentPlacement.scale * scale};
}

void RectTransform::Layout(const UiRect& parentRect, const UiPlacement& parentPlacement) {
    Layout(parentRect, parentPlacement, true);
}

// With an empty parent the anchors add nothing, so the size is sizeDelta alone. The object's own
// scale is left out, while its descendants still apply theirs.
void RectTransform::LayoutAsWorldRoot() { Layout({0, 0, 0, 0}, {}, false); }

void RectTransform::Layout(const UiRect& parentRect, const UiPlacement& parentPlacement, bool ownScale) {
    // The group reads this rectangle, so it must be placed first. The children come last because
    // Arrange rewrites their anchors and sizes and may resize this object.
    Place(parentRect, parentPlacement, ownScale);
    if (auto* group = GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
        // A group that fits its own size to its children is placed again at that size.
        if (group->Arrange(*this)) Place(parentRect, parentPlacement, ownScale);
    }
    for (const auto& child : Owner().Children()) {
        if (!child->ActiveSelf()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) rect->Layout(_rect, _placement);
    }
}
