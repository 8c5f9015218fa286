/*
 * Process runs the pointers first, then navigation, then submit, and settles the marked default
 * last, so the mark follows whatever selection those steps left. Pointer state lives in a map,
 * fingers under their own ids and the mouse under -1. Between updates a pointer names its objects
 * through weak references, which Load copies into the event data and Store writes back. Events go
 * to components that implement handler interfaces, found either on one object or by walking up
 * from it. Cancelling waits while a dispatch is running.
 */
#include "engine/ui/ui_event_router.h"

#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_pane.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

namespace {
/// The first component of type H on `object` or above it; its object through `holder`.
template <typename H>
H* FindHandler(SceneObject* object, SceneObject** holder = nullptr) {
    // The nearest ancestor wins, and disabled components are passed over, so a disabled handler
    // lets the event reach one higher up.
    for (SceneObject* at = object; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<H*>(component.get())) {
                if (holder) *holder = at;
                return handler;
            }
        }
    }
    return nullptr;
}

// Calls every enabled handler of type H on this object alone, without climbing to its parents as
// FindHandler does; a null object receives nothing.
template <typename H, typename Call>
void SendTo(SceneObject* object, Call&& call) {
    if (!object) return;
    for (const auto& component : object->Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<H*>(component.get())) call(*handler);
    }
}

// Navigation mode None rules a control out as the default and as a submit target, even while it is
// usable by pointer.
bool IsUsableControl(SceneObject* object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    const Selectable* selectable = object->GetComponent<Selectable>();
    return selectable && selectable->IsUsable() && selectable->navigation != NavigationMode::None;
}
}  // namespace

// Routers stack in the order they were enabled, so disabling the newest hands control back to the
// one enabled before it.
UiEventRouter* UiEventRouter::Current() { return s_enabled.empty() ? nullptr : s_enabled.back(); }

void UiEventRouter::Enabled() { s_enabled.push_back(this); }

void UiEventRouter::Disabled() {
    // Inside a dispatch this only raises the request, and ProcessPointers carries it out
    // afterwards.
    CancelAllPointers();
    std::erase(s_enabled, this);
}

void UiEventRouter::SetSelected(SceneObject* object) {
    // A handler that calls back in here while being told of a change is ignored, not queued; this
    // also stops select and deselect handlers from recursing.
    if (_changing || object == _selected.Get()) return;
    _changing = true;
    SceneObject* old = _selected.Get();
    // Stored before the handlers run, so Selected() already gives the new object inside
    // OnDeselect.
    _selected = object;
    SendTo<ISelectionHandler>(old, [](ISelectionHandler& h) { h.OnDeselect(); });
    SendTo<ISelectionHandler>(object, [](ISelectionHandler& h) { h.OnSelect(); });
    if (object) {
        if (auto* scroll = object->GetComponentInParent<ScrollPane>()) {
            if (auto* rect = object->GetComponent<UiBox>()) scroll->EnsureVisible(*rect);
        }
    }
    _changing = false;
}

// Leaves the current selection alone. A selection outside the new root is dealt with at the next
// move or submit, through InScope.
void UiEventRouter::SetScope(SceneObject* root, SceneObject* defaultControl) {
    _scopeRoot = root;
    _scopeDefault = defaultControl;
}

// Searches again on every call until a map is found, then keeps it. The first asset with a "UI"
// map wins, and the code that reads the actions tests each one for null.
bool UiEventRouter::FindActions() {
    if (_map) return true;
    UiSystem* system = UiSystem::Current();
    if (!system) return false;
    for (const auto& asset : system->Input().Assets()) {
        if (InputActionMap* map = asset->FindMap("UI")) {
            _map = map;
            _map->Enable();
            _point = map->FindAction("Point");
            _click = map->FindAction("Click");
            _navigate = map->FindAction("Navigate");
            _submit = map->FindAction("Submit");
            _scroll = map->FindAction("ScrollWheel");
            return true;
        }
    }
    return false;
}

void UiEventRouter::Process(bool mouseAllowed) {
    if (!FindActions()) return;
    ProcessPointers(mouseAllowed);
    ProcessNavigation();
    ProcessSubmit();
    UpdateMarkedDefault();
}

void UiEventRouter::UpdateMarkedDefault() {
    SceneObject* marked = _marksDefault && !IsUsableControl(_selected.Get()) ? DefaultControl() : nullptr;
    SceneObject* old = _markedDefault.Get();
    if (marked == old) return;
    // Set before the refresh, so a control that asks for MarkedDefault() while redrawing gets the
    // new answer. Both objects are refreshed because one loses the mark and the other gains it.
    _markedDefault = marked;
    for (SceneObject* object : {old, marked}) {
        if (Selectable* selectable = object ? object->GetComponent<Selectable>() : nullptr) selectable->RefreshVisual();
    }
}

SceneObject* UiEventRouter::Raycast(Vec2 screenPoint) {
    std::vector<Canvas*> canvases = UiSystem::SortedCanvases();
    // Both loops run backwards because what is drawn last lies on top.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if ((*canvas)->renderMode != CanvasMode::ScreenOverlay) continue;
        // Canvas geometry is in canvas units: at 1.5 pixels per unit, the screen point (300, 150)
        // becomes (200, 100).
        const Vec2 point = screenPoint / (*canvas)->PixelsPerUnit();
        const auto& drawn = (*canvas)->Drawn();
        for (auto entry = drawn.rbegin(); entry != drawn.rend(); ++entry) {
            Graphic* graphic = entry->graphic;
            if (!graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
            // The clipped-away part of a graphic catches nothing, and a group that does not block
            // rays lets the search go on to whatever lies beneath.
            if (entry->clipped && !entry->clip.Contains(point)) continue;
            if (!graphic->HitTest(point) || !UiGroup::BlocksRaycastsAt(graphic->Owner())) continue;
            return &graphic->Owner();
        }
    }
    return nullptr;
}

void UiEventRouter::ProcessPointers(bool mouseAllowed) {
    _dispatching = true;
    DispatchPointers(mouseAllowed);
    _dispatching = false;
    if (_cancelAsked) CancelAllPointers();
}

void UiEventRouter::DispatchPointers(bool mouseAllowed) {
    // Each update sets the flag again, so a finger still unmarked after the device loop has gone
    // from its device.
    for (auto& [id, pointer] : _pointers) pointer.seen = false;
    bool touched = false;
    for (InputDevice* device : UiSystem::Current()->Input().Devices()) {
        if (device->Kind() != DeviceKind::Touchscreen) continue;
        for (const Finger& finger : static_cast<Touchscreen*>(device)->Fingers()) {
            const bool down = finger.phase != TouchPhase::Ended && finger.phase != TouchPhase::Canceled;
            // A tap that touched and lifted within one slow frame is pressed before it is let go.
            if (finger.phase == TouchPhase::Ended && !_pointers.contains(finger.id))
                UpdatePointer(finger.id, PointerType::Touch, finger.position, true, {0, 0});
            UpdatePointer(finger.id, PointerType::Touch, finger.position, down, {0, 0});
            touched = true;
        }
    }
    // The mouse is read only in a frame without fingers, and only when the point action is driven
    // by a mouse or by no device yet.
    const InputDevice* pointDevice = _point ? _point->ActiveDevice() : nullptr;
    if (!mouseAllowed) {
        if (auto mouse = _pointers.find(-1);
            mouse != _pointers.end() && mouse->second.data.type == PointerType::Mouse) {
            Cancel(mouse->second);
            _pointers.erase(mouse);
        }
    } else if (_point && !touched && (!pointDevice || pointDevice->Kind() == DeviceKind::Mouse)) {
        const Vec2 scroll = _scroll ? _scroll->ReadVector2() : Vec2(0);
        // This is the state at the end of the frame. When both edges fell within the frame, an
        // extra update with the opposite state goes first: a button now up is pressed and then
        // released, one now down is released and then pressed. The extra update carries no scroll,
        // so scrolling is not sent twice.
        const bool down = _click && _click->IsPressed();
        // A press and a release that came within one slow frame are both seen, in the order they came.
        if (_click && _click->WasPressedThisFrame() && _click->WasReleasedThisFrame())
            UpdatePointer(-1, PointerType::Mouse, _point->ReadVector2(), !down, {0, 0});
        UpdatePointer(-1, PointerType::Mouse, _point->ReadVector2(), down, scroll);
    }
    // Ends the touches that vanished, releasing any still held. The loop stops once a cancel is
    // asked for, since CancelAllPointers then handles the remaining entries.
    for (auto it = _pointers.begin(); it != _pointers.end() && !_cancelAsked;) {
        it->second.Load();
        if (!it->second.seen && it->second.data.type == PointerType::Touch) {
            if (it->second.down) Release(it->second);
            SendTo<IPointerExitHandler>(it->second.data.hovered, [&](auto& h) { h.OnPointerExit(it->second.data); });
            it = _pointers.erase(it);
        } else {
            ++it;
        }
    }
}

void UiEventRouter::UpdatePointer(int64_t id, PointerType type, Vec2 position, bool down, Vec2 scroll) {
    if (_cancelAsked) return;
    Pointer& pointer = _pointers[id];
    pointer.Load();
    PointerEventData& data = pointer.data;
    pointer.seen = true;
    data.pointerId = id;
    data.type = type;
    data.delta = position - data.position;
    data.position = position;
    data.scroll = scroll;
    SceneObject* hit = Raycast(position);
    SceneObject* enterHolder = nullptr;
    // Hovering is tracked by the object that holds the enter handler, not by the graphic hit, so
    // moving between two children of one control sends neither exit nor enter.
    if (hit) FindHandler<IPointerEnterHandler>(hit, &enterHolder);
    if (enterHolder != data.hovered) {
        SendTo<IPointerExitHandler>(data.hovered, [&](auto& h) { h.OnPointerExit(data); });
        data.hovered = enterHolder;
        SendTo<IPointerEnterHandler>(data.hovered, [&](auto& h) { h.OnPointerEnter(data); });
    }
    if (down && !pointer.down) {
        data.pressPosition = position;
        pointer.down = true;
        Press(pointer);
    } else if (down && data.pressed) {
        // With a threshold of 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10
        // pixels away. Without the threshold any movement starts it.
        const bool moved = data.useDragThreshold ? glm::length(position - data.pressPosition) >= dragThreshold
                                                 : position != data.pressPosition;
        if (!data.dragging && moved) {
            data.dragging = FindHandler<IDragHandler>(data.pressed) != nullptr;
            if (data.dragging) FindHandler<IDragHandler>(data.pressed)->OnBeginDrag(data);
        }
        // The first OnDrag follows OnBeginDrag in the same update. The handler is looked up afresh
        // each time, since an earlier call may have disabled it.
        if (data.dragging && data.delta != Vec2(0)) {
            if (IDragHandler* drag = FindHandler<IDragHandler>(data.pressed)) drag->OnDrag(data);
        }
    } else if (!down && pointer.down) {
        Release(pointer);
    }
    // Scrolling goes to the nearest handler above what is under the pointer now, whatever object
    // is pressed.
    if (scroll != Vec2(0) && hit) {
        if (IScrollHandler* handler = FindHandler<IScrollHandler>(hit)) handler->OnScroll(data);
    }
    pointer.Store();
}

void UiEventRouter::Press(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    SceneObject* hit = Raycast(data.position);
    SceneObject* holder = nullptr;
    data.pressed = nullptr;
    data.dragging = false;
    // Reset before any handler runs, so a change made to it during the press lasts until the next
    // press.
    data.useDragThreshold = true;
    if (!hit) return;
    // A down handler anywhere up the chain takes the press ahead of click and drag handlers, even
    // those on a nearer object. The holder found here is what Release compares for a click.
    if (IPointerDownHandler* down = FindHandler<IPointerDownHandler>(hit, &holder)) {
        data.pressed = holder;
        down->OnPointerDown(data);
    } else if (FindHandler<IPointerClickHandler>(hit, &holder) || FindHandler<IDragHandler>(hit, &holder)) {
        data.pressed = holder;
    }
    if (data.pressed && FindHandler<IDragHandler>(data.pressed)) {
        SendTo<IInitializePotentialDragHandler>(data.pressed, [&](auto& h) { h.OnInitializePotentialDrag(data); });
    }
}

void UiEventRouter::Release(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    pointer.down = false;
    SceneObject* pressed = data.pressed;
    // Cleared before the handlers are called; the local copy carries the object through the rest
    // of the release.
    data.pressed = nullptr;
    if (!pressed) return;
    SendTo<IPointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(data); });
    if (data.dragging) {
        if (IDragHandler* drag = FindHandler<IDragHandler>(pressed)) drag->OnEndDrag(data);
    }
    SceneObject* hit = Raycast(data.position);
    SceneObject* clickHolder = nullptr;
    IPointerClickHandler* click = hit ? FindHandler<IPointerClickHandler>(hit, &clickHolder) : nullptr;
    // Up and end of drag have been sent by now. A click also needs the pointer to be over the same
    // holder it pressed, so sliding from one button to another clicks neither, and a drag never
    // ends in a click. The drag flag is therefore cleared only after this test.
    if (click && clickHolder == pressed && !data.dragging) click->OnPointerClick(data);
    data.dragging = false;
}

// The pressed object hears a cancel in place of up and click, and the hovered one still gets its
// exit.
void UiEventRouter::Cancel(Pointer& pointer) {
    pointer.Load();
    PointerEventData& data = pointer.data;
    SendTo<IPointerCancelHandler>(data.pressed, [&](auto& h) { h.OnPointerCancel(data); });
    SendTo<IPointerExitHandler>(data.hovered, [&](auto& h) { h.OnPointerExit(data); });
    data.pressed = data.hovered = nullptr;
    data.dragging = false;
    pointer.down = false;
    pointer.Store();
}

void UiEventRouter::CancelAllPointers() {
    // Clearing the map now would destroy the entry that UpdatePointer or the sweep still refers
    // to.
    if (_dispatching) {
        _cancelAsked = true;
        return;
    }
    _cancelAsked = false;
    for (auto& [id, pointer] : _pointers) Cancel(pointer);
    _pointers.clear();
}

// Without a root every object is in scope; the root itself counts as inside.
bool UiEventRouter::InScope(const SceneObject* object) const {
    const SceneObject* root = _scopeRoot.Get();
    return object && (!root || object == root || object->IsChildOf(*root));
}

SceneObject* UiEventRouter::DefaultControl() const {
    // The first-selected object stands in only when no scope default is set; an unusable scope
    // default gives null.
    SceneObject* preferred = _scopeDefault ? _scopeDefault.Get() : firstSelected.Get();
    return IsUsableControl(preferred) && InScope(preferred) ? preferred : nullptr;
}

void UiEventRouter::ProcessNavigation() {
    const Vec2 value = _navigate ? _navigate->ReadVector2() : Vec2(0);
    int direction = -1;
    // Deflections under 0.5 count as released. The larger axis decides and a tie goes to the
    // vertical, so (0.6, -0.6) gives 3. The cast to MoveDirection relies on this numbering.
    if (glm::length(value) >= 0.5f) {
        if (std::fabs(value.x) > std::fabs(value.y))
            direction = value.x < 0 ? 0 : 1;
        else
            direction = value.y > 0 ? 2 : 3;
    }
    const double now = Time::UnscaledNow();
    // Letting go forgets the held direction, so pressing it again acts at once.
    if (direction < 0 || (direction == _heldDirection && now < _nextRepeat)) {
        if (direction < 0) _heldDirection = -1;
        return;
    }
    // With the default timings, a direction pressed at 10.0 moves then, again from 10.5, and from
    // 10.62 after that. Changing direction moves immediately and starts over with the long delay.
    _nextRepeat = now + (direction == _heldDirection ? repeatInterval : repeatDelay);
    _heldDirection = direction;
    const auto move = static_cast<MoveDirection>(direction);
    SceneObject* selected = _selected.Get();
    Selectable* current = selected ? selected->GetComponent<Selectable>() : nullptr;
    if (!current || !current->IsUsable() || !InScope(selected)) {
        // A marked default is where the arrows start from; otherwise the first press selects it.
        SceneObject* start = DefaultControl();
        Selectable* from = start && start == _markedDefault.Get() ? start->GetComponent<Selectable>() : nullptr;
        Selectable* next = from ? from->FindSelectable(move, _scopeRoot.Get()) : nullptr;
        // With no neighbour to go to, the default itself is selected; when there is no default
        // either, the selection is cleared.
        SetSelected(next ? &next->Owner() : start);
        return;
    }
    bool used = false;
    // The call stands before "|| used" so that every handler gets the move even after one has
    // taken it. A move that was taken does not change the selection.
    SendTo<ISelectionHandler>(selected, [&](ISelectionHandler& h) { used = h.OnMove(move) || used; });
    if (used) return;
    if (Selectable* next = current->FindSelectable(move, _scopeRoot.Get())) SetSelected(&next->Owner());
}

void UiEventRouter::ProcessSubmit() {
    if (!_submit || !_submit->WasPressedThisFrame()) return;
    SceneObject* target = _selected.Get();
    // The default control is submitted without becoming selected.
    if (!IsUsableControl(target) || !InScope(target)) target = DefaultControl();
    if (!target) return;
    SendTo<ISelectionHandler>(target, [](ISelectionHandler& h) { h.OnSubmit(); });
}
