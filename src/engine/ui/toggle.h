// A control that is on or off; its check mark shows the state.
#pragma once

#include "engine/scene/wired_event.h"
#include "engine/ui/selectable.h"

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn = false;
    Ref<SceneObject> checkMark;
    WiredEvent<bool> onValueChanged;
    AUTHORED_EXTENDS(Toggle, Selectable, isOn, checkMark, onValueChanged)

    bool IsOn() const { return isOn; }
    /// Sets the state; tells the listeners only when it changed and `notify` is set.
    void SetIsOn(bool value, bool notify = true);
    void OnPointerClick(const PointerEventData& data) override;
    void OnSubmit() override;

private:
    void Start() override { ShowMark(); }
    void ShowMark();
};
