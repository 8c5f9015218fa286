// A control that does something when clicked, tapped or submitted.
#pragma once

#include "engine/scene/wired_event.h"
#include "engine/ui/selectable.h"

class Button : public Selectable, public IPointerClickHandler {
public:
    WiredEvent<> onClick;
    AUTHORED_EXTENDS(Button, Selectable, onClick)

    /// Runs `onClick` when the button is usable; says whether it did.
    bool Press();
    void OnPointerClick(const PointerEventData& data) override;
    void OnSubmit() override { Press(); }
};
