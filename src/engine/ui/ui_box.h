// The rectangle of a user-interface object: anchors in its parent's rectangle, a pivot, an offset and
// a size, laid out by its canvas. Code changes it through the setters, which mark the canvas for layout.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

class Canvas;

class UiBox : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};  ///< Fractions of the parent's rectangle, from its bottom left.
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};       ///< Fractions of this rectangle: the point that the offset places.
    Vec2 anchoredPosition{0, 0};  ///< Canvas units from the anchors' pivot point.
    Vec2 sizeDelta{100, 100};     ///< Canvas units added to the anchors' span.
    AUTHORED(UiBox, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta)

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    /// Anchors at (x, y) and (x + width, y + height) of the parent, no offset: a region in fractions.
    void SetRegion(const UiRect& fractions);
    /// Anchored to the whole parent with `inset` on every side.
    void Stretch(float inset = 0);
    /// The object's scale about its pivot; z is kept for the transform but unused in layout.
    void SetScale(const Vec3& scale);

    /// The laid-out rectangle around the pivot, in this object's own units (before its scale).
    const UiRect& Rect() const { return _rect; }
    /// Where the own rectangle lies on the canvas.
    const UiPlacement& Placement() const { return _placement; }
    UiRect CanvasRect() const { return _placement.Apply(_rect); }
    /// The rectangle in screen pixels for a screen canvas (or canvas units of a world canvas).
    UiRect ScreenRect() const;
    Canvas* OwnerCanvas() const;

    /// Marks the canvas for layout: after any change that moves or resizes rectangles.
    void MarkLayoutDirty();
    /// Lays out this rectangle in a parent rectangle and placement, then its children.
    void Layout(const UiRect& parentRect, const UiPlacement& parentPlacement);
    /// A screen canvas's own rectangle: the whole area, bottom left at the origin of its units.
    void LayoutAsRoot(const UiRect& area);
    /// A world canvas's own rectangle: its size around its pivot, in canvas units; the object's pose and
    /// scale carry it into the world when it is drawn.
    void LayoutAsWorldRoot();

private:
    void Wake() override;
    void Enabled() override { MarkLayoutDirty(); }
    void Disabled() override { MarkLayoutDirty(); }
    void Layout(const UiRect& parentRect, const UiPlacement& parentPlacement, bool ownScale);
    void Place(const UiRect& parentRect, const UiPlacement& parentPlacement, bool ownScale);

    UiRect _rect;
    UiPlacement _placement;
};
