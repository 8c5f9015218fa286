/*
 * Turns the object tree under a canvas into one batch of quads. Setters and a changed screen size
 * only raise dirty flags; Update then runs Layout before Rebuild, since the quads are placed from
 * the laid-out rectangles. Rebuild walks the tree through Collect, which hands opacity and clip
 * down and fills the batch and the list of drawn graphics in the same order.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_atlas.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_screen.h"

#include <algorithm>
#include <cmath>

void Canvas::Enabled() {
    s_all.push_back(this);
    MarkLayoutDirty();
}

void Canvas::Disabled() { std::erase(s_all, this); }

void Canvas::SetReferenceResolution(Vec2 value) {
    referenceResolution = value;
    MarkLayoutDirty();
}

void Canvas::SetScaleFactor(float value) {
    scaleFactor = value;
    MarkLayoutDirty();
}

float Canvas::PixelsPerUnit() const {
    if (renderMode == CanvasMode::World) return worldPixelsPerUnit;
    // A factor of zero or less falls back to 1, as CanvasSize divides by the result.
    if (!scaleWithScreen) return scaleFactor > 0 ? scaleFactor : 1;
    // Both sizes are raised to at least 1, which keeps the ratios finite and the logarithms
    // defined when the window has no area.
    const Vec2 screen = Vec2(glm::max(UiScreen::Size(), IVec2(1)));
    const Vec2 reference = glm::max(referenceResolution, Vec2(1));
    if (fitReference) return std::min(screen.x / reference.x, screen.y / reference.y);
    const float logWidth = std::log2(screen.x / reference.x), logHeight = std::log2(screen.y / reference.y);
    // Blends the ratios in log space: a 2560 × 720 screen against 1280 × 720 gives logs 1 and 0,
    // so a match of 0.5 yields 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * Math::Clamp01(matchWidthOrHeight));
}

Vec2 Canvas::CanvasSize() const {
    if (renderMode == CanvasMode::World) {
        const UiBox* root = Root();
        return root ? root->Rect().Size() : Vec2(0);
    }
    return Vec2(UiScreen::Size()) / PixelsPerUnit();
}

UiBox* Canvas::Root() const { return GetComponent<UiBox>(); }

void Canvas::Update() {
    if (renderMode == CanvasMode::ScreenOverlay && UiScreen::Size() != _screenSeen) {
        _screenSeen = UiScreen::Size();
        MarkLayoutDirty();
    }
    if (_layoutDirty) Layout();
    // A new glyph generation means the atlas dropped the glyphs this batch points at, so the batch
    // is rebuilt even when nothing in the tree changed.
    if (_batchDirty || _builtGlyphs != UiAtlas::Main().GlyphGeneration()) Rebuild();
}

void Canvas::ForceLayout() {
    // The batch flag stays raised, so the next Update still rebuilds from the new rectangles.
    if (_layoutDirty) Layout();
}

void Canvas::Layout() {
    // Cleared before the work, so a mark made during the layout survives until the next check.
    _layoutDirty = false;
    ++_layouts;
    UiBox* root = Root();
    if (!root) return;
    if (renderMode == CanvasMode::World) {
        root->LayoutAsWorldRoot();
    } else {
        const Vec2 size = CanvasSize();
        root->LayoutAsRoot({0, 0, size.x, size.y});
    }
}

void Canvas::Rebuild() {
    _batchDirty = false;
    // Recorded before the meshes are built: if the atlas clears its glyphs during Collect, the
    // next Update sees the difference and rebuilds.
    _builtGlyphs = UiAtlas::Main().GlyphGeneration();
    _batch.Clear();
    _drawn.clear();
    Collect(Owner(), 1.0f, nullptr);
}

void Canvas::Collect(SceneObject& object, float alpha, const UiRect* clip) {
    if (!object.ActiveInHierarchy()) return;
    // An enabled nested canvas is left out with its whole subtree, as it keeps its own batch. The
    // owner is exempt, or the walk would end at its first object.
    if (&object != &Owner()) {
        if (const Canvas* nested = object.GetComponent<Canvas>(); nested && nested->IsEnabled()) return;
    }
    if (const UiGroup* group = object.GetComponent<UiGroup>(); group && group->IsEnabled()) {
        // Nested groups multiply, so 0.5 inside 0.5 gives 0.25; with ignoreParentGroups the inner
        // 0.5 stands alone.
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    }
    const UiBox* rect = object.GetComponent<UiBox>();
    UiRect ownClip;
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->IsEnabled() && rect) {
        ownClip = rect->CanvasRect();
        if (clip) ownClip = ownClip.Intersect(*clip);
        // The pointer refers to this call's local, which stays alive while the children are
        // visited below.
        clip = &ownClip;
    }
    if (Graphic* graphic = object.GetComponent<Graphic>(); graphic && graphic->IsEnabled() && rect) {
        const float scale = PixelsPerUnit();
        const UiBuildContext context{scale, _builtGlyphs};
        const UiPlacement& placement = rect->Placement();
        const bool screen = renderMode == CanvasMode::ScreenOverlay;
        // A screen canvas batches in pixels, a world canvas in canvas units. The clip kept in
        // _drawn stays in canvas units for both.
        const float toBatch = screen ? scale : 1.0f;
        UiRect batchClip;
        if (clip) batchClip = {clip->x * toBatch, clip->y * toBatch, clip->width * toBatch, clip->height * toBatch};
        for (const UiQuad& quad : graphic->Mesh(context).quads) {
            _batch.Add(quad, placement.offset * toBatch, placement.scale * toBatch, alpha, clip ? &batchClip : nullptr);
        }
        _drawn.push_back({graphic, clip != nullptr, clip ? *clip : UiRect{}});
    }
    for (const auto& child : object.Children()) Collect(*child, alpha, clip);
}
