/*
 * A click and a submit both flip the state through `SetIsOn`, which updates the mark before it
 * tells the listeners.
 */
#include "engine/ui/toggle.h"

void Toggle::SetIsOn(bool value, bool notify) {
    if (isOn == value) return;
    isOn = value;
    ShowMark();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowMark() {
    if (SceneObject* mark = checkMark.Get()) mark->SetActive(isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) { OnSubmit(); }

void Toggle::OnSubmit() {
    if (IsUsable()) SetIsOn(!isOn);
}
