// The root of a user interface: lays out its rectangles for a reference screen of 1280 × 720 scaled to
// the real one (or in world units for a world canvas), and keeps one batch of what it draws, rebuilt only
// when something under it changed.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_mesh.h"

#include <vector>

class Graphic;
class UiBox;

enum class CanvasMode : uint8_t { ScreenOverlay, World };
ENUM_NAMES(CanvasMode, ScreenOverlay, World)

class Canvas : public Component {
public:
    CanvasMode renderMode = CanvasMode::ScreenOverlay;
    int sortingOrder = 0;                 ///< Larger draws later, on top, and is hit first.
    Vec2 referenceResolution{1280, 720};  ///< The screen the layout is made for.
    float matchWidthOrHeight = 0.5f;      ///< 0 scales with the width, 1 with the height, between in log space.
    /// Scales by the smaller of the width's and the height's ratio, so that the whole reference screen fits on
    /// a screen of any shape, for panels that take most of it; `matchWidthOrHeight` is then unused.
    bool fitReference = false;
    bool scaleWithScreen = true;  ///< False: one canvas unit is `scaleFactor` pixels.
    float scaleFactor = 1;
    float worldPixelsPerUnit = 2;  ///< A world canvas's text is drawn this sharp per canvas unit.
    AUTHORED(Canvas, renderMode, sortingOrder, referenceResolution, matchWidthOrHeight, fitReference, scaleWithScreen,
             scaleFactor, worldPixelsPerUnit)

    /// Every enabled canvas, in no order.
    static const std::vector<Canvas*>& All() { return s_all; }

    void SetSortingOrder(int order) { sortingOrder = order; }
    void SetReferenceResolution(Vec2 value);
    void SetScaleFactor(float value);
    /// Screen pixels per canvas unit for a screen canvas; `worldPixelsPerUnit` for a world canvas.
    float PixelsPerUnit() const;
    /// The canvas area in canvas units.
    Vec2 CanvasSize() const;
    UiBox* Root() const;

    void MarkLayoutDirty() { _layoutDirty = _batchDirty = true; }
    void MarkBatchDirty() { _batchDirty = true; }
    /// Lays out and batches again what changed; cheap when nothing did.
    void Update();
    /// Lays out now, when code needs the rectangles before the frame's update.
    void ForceLayout();
    const UiBatch& Batch() const { return _batch; }
    /// Graphics in drawing order, with the clip each one had at the last rebuild: for pointer rays.
    struct DrawnGraphic {
        Graphic* graphic;
        bool clipped;
        UiRect clip;
    };
    const std::vector<DrawnGraphic>& Drawn() const { return _drawn; }
    uint64_t LayoutCount() const { return _layouts; }

private:
    void Enabled() override;
    void Disabled() override;
    void Layout();
    void Rebuild();
    void Collect(SceneObject& object, float alpha, const UiRect* clip);

    static inline std::vector<Canvas*> s_all;
    UiBatch _batch;
    std::vector<DrawnGraphic> _drawn;
    IVec2 _screenSeen{0, 0};
    bool _layoutDirty = true, _batchDirty = true;
    uint64_t _layouts = 0;
    uint64_t _builtGlyphs = 0;  ///< The atlas's glyph generation at the last rebuild.
};
