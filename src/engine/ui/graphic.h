// The base of everything a canvas draws: a colour, whether pointer rays hit it, and a mesh that is
// built again only when the graphic or its rectangle changes.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_mesh.h"

class Canvas;
class UiBox;

/// What a graphic needs to know to build its mesh.
struct UiBuildContext {
    float pixelsPerUnit = 1;       ///< Screen pixels per canvas unit, for sharp text.
    uint64_t glyphGeneration = 0;  ///< The atlas's glyph generation; glyphs of an older one are gone.
};

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    Vec4 raycastPadding{0, 0, 0, 0};  ///< Left, bottom, right, top; negative grows the area that rays hit.
    AUTHORED(Graphic, color, raycastTarget, raycastPadding)

    void SetColor(const Color& value);
    /// A tint that selectables put over the colour (their state colour).
    void SetTint(const Color& value);
    const Color& Tint() const { return _tint; }
    void SetRaycastPadding(const Vec4& padding) { raycastPadding = padding; }

    UiBox* Rect() const;
    /// The mesh must be built again: the graphic's look changed.
    void SetDirty();
    /// The canvas must batch again, though the mesh is the same (a colour changed).
    void SetBatchDirty();

    /// The mesh for the current rectangle, built again when needed.
    const UiMesh& Mesh(const UiBuildContext& context);
    /// Whether a point in canvas units hits this graphic's rectangle, with the ray padding.
    bool HitTest(Vec2 canvasPoint) const;

protected:
    Color DrawColor() const;
    virtual void Build(UiMesh& mesh, const UiRect& rect, const UiBuildContext& context) = 0;
    /// A graphic whose mesh lines up with screen pixels is built again when its rectangle moves.
    virtual bool SnapsToPixels() const { return false; }
    void Enabled() override { SetDirty(); }
    void Disabled() override { SetBatchDirty(); }

private:
    UiMesh _mesh;
    Color _tint{1, 1, 1, 1};
    UiRect _builtRect{0, 0, -1, -1};
    UiPlacement _builtPlacement;
    float _builtScale = 0;
    uint64_t _builtGlyphs = 0;
    bool _dirty = true;
};
