// A control that picks a value in a range by dragging its handle, or by left and right on the d-pad.
#pragma once

#include "engine/scene/wired_event.h"
#include "engine/ui/selectable.h"

class UiBox;

class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    Ref<UiBox> fillRect;    ///< Stretched from the left to the value.
    Ref<UiBox> handleRect;  ///< Placed at the value.
    WiredEvent<float> onValueChanged;
    AUTHORED_EXTENDS(Slider, Selectable, minValue, maxValue, wholeNumbers, value, fillRect, handleRect, onValueChanged)

    float Value() const { return value; }
    /// Clamps (and rounds for whole numbers); tells the listeners only when it changed and `notify` is set.
    void SetValue(float next, bool notify = true);
    float NormalizedValue() const;
    /// The step of one press of left or right: a tenth of the range, or one for whole numbers.
    float Step() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    bool OnMove(MoveDirection direction) override;

private:
    void Start() override { ShowValue(); }
    void ShowValue();
    void SetFromPointer(Vec2 screenPoint);
};
