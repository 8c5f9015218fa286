// The layout editor: a full-screen panel with one draggable marker per control of the walking or the
// workbench layout. A marker goes only where the control may stand, and each accepted place is stored at
// once; the store reaches the disk when editing ends or the defaults come back.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "frame/input/touch/touch_layout_store.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Preferences;
class UiBox;
class SceneObject;
class Sprite;
struct PointerEventData;
struct TouchControlVisual;
struct TouchLabels;

class TouchLayoutEditor {
public:
    struct Context {
        std::vector<TouchControlVisual>* visuals = nullptr;
        TouchLabels* labels = nullptr;
        std::shared_ptr<Sprite> capsule;
        std::function<void()> close;
        std::function<bool()> bucketAvailable, chinese;
    };
    void Build(SceneObject& safeArea, Context context);

    bool IsEditing() const { return _editing; }
    void Begin(bool workbench);
    void End();
    void Populate(bool workbench);
    void RestoreDefaults();
    /// Moves a control as a drag would, to its nearest valid place at `corner`; says whether it moved.
    bool MovePosition(size_t index, Vec2 corner);
    /// The layout as the store sees it: every control's name, default and current region.
    std::vector<TouchLayoutEntry> Entries() const;
    void Apply(size_t index, const UiRect& region, bool save);
    UiBox* Marker(size_t index) const;

private:
    bool TryEditorPoint(const PointerEventData& e, Vec2& point) const;
    void AddMarker(size_t index);

    Context _context;
    SceneObject* _panel = nullptr;
    UiBox* _preview = nullptr;
    std::vector<UiBox*> _markers;  ///< By control, null for controls not shown.
    std::optional<int64_t> _pointer;
    Vec2 _grabOffset{0, 0};
    bool _editing = false, _workbench = false;
    Subscriptions _clicks;
};
