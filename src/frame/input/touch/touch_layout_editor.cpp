/*
 * The editor covers the safe area with a panel on which every movable control of one view, walking
 * or workbench, appears as a draggable marker. A drag is turned into a fraction of the preview,
 * clamped and checked against the other controls, then applied to the real control, the stored
 * layout and the marker together. Build comes first, and Begin and End open and close the panel.
 * Markers and visuals share one index, so the list of visuals must keep its order while a preview
 * exists.
 */
#include "frame/input/touch/touch_layout_editor.h"

#include "engine/core/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "frame/input/touch/touch_control_visual.h"
#include "frame/input/touch/touch_labels.h"
#include "frame/input/touch/touch_layout_marker.h"
#include "frame/input/touch/touch_ui_parts.h"
#include "frame/input/touch/touch_zone_table.h"

#include <algorithm>

namespace {
struct BarButton {
    const char* name;
    float x, width;
    const char *english, *chinese;
};
// The order must match the actions array in Build, which is paired with it by index.
constexpr BarButton Bar[] = {{"Walk preview", 0.02f, 0.19f, "Walk layout", "行走布局"},
                             {"Workbench preview", 0.23f, 0.22f, "Workbench", "工位布局"},
                             {"Reset layout", 0.48f, 0.22f, "Restore defaults", "恢复默认"},
                             {"Save layout", 0.73f, 0.25f, "Save and close", "保存并关闭"}};
}  // namespace

void TouchLayoutEditor::Build(SceneObject& safeArea, Context context) {
    _context = std::move(context);
    Image& panel = TouchUiParts::AddImage(safeArea, "Touch layout editor", nullptr);
    panel.Rect()->Stretch();
    panel.SetColor({0.12f, 0.095f, 0.07f, 0.96f});
    panel.raycastTarget = true;
    _panel = &panel.Owner();
    // The actions capture this, so the editor has to stay at the same address after Build.
    const std::function<void()> actions[] = {[this] { Populate(false); }, [this] { Populate(true); },
                                             [this] { RestoreDefaults(); }, [this] { _context.close(); }};
    for (size_t i = 0; i < std::size(Bar); ++i) {
        Text* label = nullptr;
        TouchUiParts::MakeCapsuleButton(*_panel, Bar[i].name, {Bar[i].x, 0.88f, Bar[i].width, 0.09f}, _context.capsule,
                                        actions[i], label, _clicks);
        _context.labels->Add(*label, Bar[i].english, Bar[i].chinese);
    }
    _panel->SetActive(false);
}

void TouchLayoutEditor::Begin(bool workbench) {
    _editing = true;
    _panel->SetActive(true);
    Populate(workbench);
}

void TouchLayoutEditor::End() {
    _editing = false;
    _pointer.reset();
    _panel->SetActive(false);
    // Drags only hand their positions to the layout store; the preferences are saved once, on
    // closing.
    Preferences::Main().Save();
}

void TouchLayoutEditor::Populate(bool workbench) {
    // The marker that would report the drop is about to go, and a pointer left set would make
    // every later grab fail.
    _pointer.reset();
    _workbench = workbench;
    if (_preview) {
        // Hides the old markers at once, whenever the destruction takes effect.
        _preview->Owner().SetActive(false);
        World::Current().Destroy(_preview->Owner());
    }
    _preview = &TouchUiParts::Rect(*_panel, "Draggable preview");
    _preview->Stretch();
    // Controls that are not part of this view keep a null marker.
    _markers.assign(_context.visuals->size(), nullptr);
    for (size_t i = 0; i < _context.visuals->size(); ++i) {
        const std::string& name = (*_context.visuals)[i].caption;
        // "Throw" gets no marker because it follows "Pour", see Apply.
        if (TouchZoneTable::IsWorkbench(name) != workbench || name == "Throw") continue;
        if (name == "Bucket / Hand" && !_context.bucketAvailable()) continue;
        AddMarker(i);
    }
}

void TouchLayoutEditor::AddMarker(size_t index) {
    const TouchControlVisual& visual = (*_context.visuals)[index];
    Text* label = nullptr;
    auto& button = TouchUiParts::MakeCapsuleButton(
        _preview->Owner(), visual.caption, visual.Region(), _context.capsule, [] {}, label, _clicks);
    // Without a bucket, the marker of "Pour" is labelled as "Throw", whose place it also sets.
    const bool throwInstead = visual.caption == "Pour" && !_context.bucketAvailable();
    const auto* row = std::find_if(TouchZoneTable::Controls.begin(), TouchZoneTable::Controls.end(),
                                   [&](const TouchZoneSpec& s) { return s.caption == visual.caption; });
    const auto words = throwInstead ? std::pair<std::string, std::string>{"Throw", "投掷"}
                                    : TouchZoneTable::LabelFor(visual.caption, row->chinese);
    const std::string& chinese = words.second;
    label->SetText(_context.chinese() ? chinese : words.first);
    auto& marker = button.Owner().AddComponent<TouchLayoutMarker>();
    marker.grab = [this, index](const PointerEventData& e) {
        Vec2 point;
        if (_pointer || !TryEditorPoint(e, point)) return;
        _pointer = e.pointerId;
        // Keeps the control from jumping to the finger: grabbed at 0.75 with its corner at 0.70,
        // the offset is 0.05, and moving the finger to 0.60 puts the corner at 0.55.
        _grabOffset = point - (*_context.visuals)[index].Region().Min();
    };
    marker.move = [this, index](const PointerEventData& e) {
        Vec2 point;
        if (_pointer == e.pointerId && TryEditorPoint(e, point)) MovePosition(index, point - _grabOffset);
    };
    marker.drop = [this](const PointerEventData& e) {
        if (_pointer == e.pointerId) _pointer.reset();
    };
    _markers[index] = button.Owner().GetComponent<UiBox>();
}

// Converts a screen position to fractions of the preview: x = 600 in an area starting at 100 and
// 1000 wide gives 0.5. Points outside are clamped to the edge, and an empty area returns false
// before the division.
bool TouchLayoutEditor::TryEditorPoint(const PointerEventData& e, Vec2& point) const {
    point = {0, 0};
    const UiRect area = _preview ? _preview->ScreenRect() : UiRect{};
    if (area.width <= 0 || area.height <= 0) return false;
    point = glm::clamp((e.position - area.Min()) / area.Size(), Vec2(0), Vec2(1));
    return true;
}

std::vector<TouchLayoutEntry> TouchLayoutEditor::Entries() const {
    std::vector<TouchLayoutEntry> entries;
    for (const TouchControlVisual& visual : *_context.visuals)
        entries.push_back({visual.caption, visual.defaultRegion, visual.Region()});
    return entries;
}

bool TouchLayoutEditor::MovePosition(size_t index, Vec2 corner) {
    const std::vector<TouchLayoutEntry> entries = Entries();
    const UiRect region = TouchLayoutStore::ClampPosition(entries[index], corner);
    // A refused place changes nothing, so the control waits at its last valid position until the
    // finger reaches a free one.
    if (!TouchLayoutStore::CanPlace(entries, index, region)) return false;
    Apply(index, region, true);
    if (UiBox* marker = Marker(index)) marker->SetRegion(region);
    return true;
}

void TouchLayoutEditor::Apply(size_t index, const UiRect& region, bool save) {
    std::vector<TouchControlVisual>& visuals = *_context.visuals;
    visuals[index].SetRegion(region);
    if (save)
        TouchLayoutStore::Save({visuals[index].caption, visuals[index].defaultRegion, region}, Preferences::Main());
    // "Throw" takes over the region of "Pour" on screen only; no entry of its own is stored here.
    if (visuals[index].caption != "Pour") return;
    for (TouchControlVisual& visual : visuals)
        if (visual.caption == "Throw") visual.SetRegion(region);
}

UiBox* TouchLayoutEditor::Marker(size_t index) const { return index < _markers.size() ? _markers[index] : nullptr; }

// Resets the controls of both views, not just the one shown, then rebuilds the current preview so
// its markers move to the defaults too.
void TouchLayoutEditor::RestoreDefaults() {
    for (TouchControlVisual& visual : *_context.visuals) {
        TouchLayoutStore::Forget({visual.caption, visual.defaultRegion, visual.Region()}, Preferences::Main());
        visual.SetRegion(visual.defaultRegion);
    }
    Preferences::Main().Save();
    Populate(_workbench);
}
