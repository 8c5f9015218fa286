/*
 * Works out a control's state from pointer events, the router's selection and the control's
 * usability, and shows it as a tint and a mark. The pointer handlers change _hovers and _pressed
 * and then call RefreshVisual, which asks State afresh, so no state is cached. Enabled controls
 * are listed in s_all, from which FindSelectable picks the target of a directional move.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/graphic.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_event_router.h"
#include "engine/ui/ui_group.h"

#include <algorithm>

void Selectable::Wake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::Enabled() {
    s_all.push_back(this);
    RefreshVisual();
}

void Selectable::Disabled() {
    std::erase(s_all, this);
    // Cleared so that a control enabled again does not start out hovered or pressed.
    _hovers = 0;
    _pressed = false;
    if (UiEventRouter* events = UiEventRouter::Current(); events && events->Selected() == &Owner())
        events->SetSelected(nullptr);
    RefreshVisual();
}

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    RefreshVisual();
}

bool Selectable::IsUsable() const { return IsActiveAndEnabled() && interactable && UiGroup::InteractableAt(Owner()); }

bool Selectable::IsSelected() const {
    const UiEventRouter* events = UiEventRouter::Current();
    return events && events->Selected() == &Owner();
}

SelectableState Selectable::State() const {
    // The first match wins: a pressed control that is also selected and hovered shows as pressed.
    if (!IsUsable()) return SelectableState::Disabled;
    if (_pressed) return SelectableState::Pressed;
    if (IsSelected()) return SelectableState::Selected;
    if (_hovers > 0) return SelectableState::Highlighted;
    return SelectableState::Normal;
}

void Selectable::Select() {
    if (UiEventRouter* events = UiEventRouter::Current()) events->SetSelected(&Owner());
}

void Selectable::RefreshVisual() {
    const SelectableState state = State();
    // Indexed by SelectableState, so the order here must match the enumerators.
    const Color colors[] = {normalColor, highlightedColor, pressedColor, selectedColor, disabledColor};
    if (Graphic* graphic = targetGraphic.Get()) graphic->SetTint(colors[static_cast<int>(state)]);
    if (SceneObject* mark = selectionMark.Get()) {
        const UiEventRouter* events = UiEventRouter::Current();
        // The router's marked default gets the mark without being selected, but not while
        // disabled.
        const bool marked = state != SelectableState::Disabled && events && events->MarkedDefault() == &Owner();
        const bool show =
            marked || state == SelectableState::Selected || (state == SelectableState::Pressed && IsSelected());
        if (mark->ActiveSelf() != show) mark->SetActive(show);
    }
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    // A count, not a flag: after two enters and one exit the control is still hovered.
    ++_hovers;
    RefreshVisual();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    // A cancel sets the count to zero, so a late exit would otherwise make it -1 and the next
    // enter would not highlight.
    _hovers = std::max(0, _hovers - 1);
    RefreshVisual();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsUsable()) return;
    _pressed = true;
    RefreshVisual();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _pressed = false;
    RefreshVisual();
}

void Selectable::OnPointerCancel(const PointerEventData&) {
    _pressed = false;
    _hovers = 0;
    RefreshVisual();
}

Selectable* Selectable::FindSelectable(MoveDirection direction, const SceneObject* root) const {
    if (navigation == NavigationMode::None) return nullptr;
    const bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    if ((navigation == NavigationMode::Horizontal && !horizontal) ||
        (navigation == NavigationMode::Vertical && horizontal)) {
        return nullptr;
    }
    const UiBox* own = GetComponent<UiBox>();
    if (!own) return nullptr;
    // Indexed by MoveDirection, so the rows must keep its order; y grows upward.
    static constexpr Vec2 Directions[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    const Vec2 axis = Directions[static_cast<int>(direction)];
    const Vec2 from = own->CanvasRect().Center();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* other : s_all) {
        if (other == this || !other->IsUsable() || other->navigation == NavigationMode::None) continue;
        if (root && !(&other->Owner() == root || other->Owner().IsChildOf(*root))) continue;
        const UiBox* rect = other->GetComponent<UiBox>();
        if (!rect) continue;
        const Vec2 to = rect->CanvasRect().Center() - from;
        const float along = glm::dot(to, axis);
        // Drops controls that lie behind, exactly beside or on the same centre, which also keeps
        // the division below away from zero.
        if (along <= 0.01f) continue;
        // Nearer and straighter wins: the cosine over the distance.
        const float score = along / glm::dot(to, to);
        // A control 100 straight ahead scores 0.01, one at 100 ahead and 100 aside 0.005. On a tie
        // the one earlier in s_all stays.
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}
