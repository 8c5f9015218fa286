/*
 * Keeps a graphic's mesh cached and builds it again on demand. A new colour or tint sets a flag
 * and asks the canvas above to batch again; the next Mesh call then runs the subclass's Build and
 * records the inputs it used for later comparison.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_box.h"

void Graphic::SetColor(const Color& value) {
    if (color == value) return;
    color = value;
    SetDirty();
}

void Graphic::SetTint(const Color& value) {
    if (_tint == value) return;
    _tint = value;
    SetDirty();
}

UiBox* Graphic::Rect() const { return GetComponent<UiBox>(); }

void Graphic::SetDirty() {
    _dirty = true;
    SetBatchDirty();
}

void Graphic::SetBatchDirty() {
    if (Canvas* canvas = Owner().GetComponentInParent<Canvas>()) canvas->MarkBatchDirty();
}

Color Graphic::DrawColor() const {
    return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a};
}

const UiMesh& Graphic::Mesh(const UiBuildContext& context) {
    const UiBox* rect = Rect();
    const UiRect area = rect ? rect->Rect() : UiRect{};
    const UiPlacement placement = rect ? rect->Placement() : UiPlacement{};
    // Other graphics skip this test because their vertices are relative to the rectangle's own
    // origin, so moving alone leaves the mesh valid.
    const bool moved =
        SnapsToPixels() && (placement.offset != _builtPlacement.offset || placement.scale != _builtPlacement.scale);
    if (_dirty || moved || area != _builtRect || context.pixelsPerUnit != _builtScale ||
        context.glyphGeneration != _builtGlyphs) {
        _mesh.Clear();
        Build(_mesh, area, context);
        _builtRect = area;
        _builtScale = context.pixelsPerUnit;
        _builtGlyphs = context.glyphGeneration;
        _builtPlacement = placement;
        _dirty = false;
    }
    return _mesh;
}

bool Graphic::HitTest(Vec2 canvasPoint) const {
    const UiBox* rect = Rect();
    if (!rect) return false;
    UiRect area = rect->Rect();
    // The padding is applied before the placement, in the rectangle's own units: 5 left and 5
    // right turn x 0, width 100 into x 5, width 90.
    area.x += raycastPadding.x;
    area.y += raycastPadding.y;
    area.width -= raycastPadding.x + raycastPadding.z;
    area.height -= raycastPadding.y + raycastPadding.w;
    return rect->Placement().Apply(area).Contains(canvasPoint);
}
