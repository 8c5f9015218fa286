/*
 * Turns pointer positions and left or right moves into a value and shows it by moving the anchors
 * of the fill and the handle. Both inputs end in SetValue, which limits the value, redraws and
 * tells the listeners, in that order.
 */
#include "engine/ui/slider.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_box.h"

#include <cmath>

void Slider::SetValue(float next, bool notify) {
    // The range may be given in reverse, so the bounds are sorted before clamping.
    next = Math::Clamp(next, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) next = std::round(next);
    if (next == value) return;
    value = next;
    ShowValue();
    if (notify) onValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const { return Math::InverseLerp(minValue, maxValue, value); }

// In a reversed range from 10 to 0 the step is -1, so right still moves toward maxValue.
float Slider::Step() const { return wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f; }

void Slider::ShowValue() {
    const float t = NormalizedValue();
    if (UiBox* fill = fillRect.Get()) fill->SetAnchors({0, 0}, {t, 1});
    if (UiBox* handle = handleRect.Get()) handle->SetAnchors({t, 0}, {t, 1});
}

void Slider::SetFromPointer(Vec2 screenPoint) {
    const UiBox* rect = GetComponent<UiBox>();
    const Canvas* canvas = rect ? rect->OwnerCanvas() : nullptr;
    if (!canvas) return;
    const UiRect area = rect->CanvasRect();
    const float x = screenPoint.x / canvas->PixelsPerUnit();
    // In an area from 100 to 300, x = 150 on a range of 0 to 10 gives 2.5.
    SetValue(minValue + (maxValue - minValue) * Math::InverseLerp(area.x, area.x + area.width, x));
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsUsable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsUsable()) SetFromPointer(data.position);
}

bool Slider::OnMove(MoveDirection direction) {
    if (!IsUsable() || (direction != MoveDirection::Left && direction != MoveDirection::Right)) return false;
    SetValue(value + (direction == MoveDirection::Right ? Step() : -Step()));
    return true;
}
