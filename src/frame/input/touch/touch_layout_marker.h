// A drag marker of the layout editor: it hands the finger's grab, moves and drop to the editor.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

#include <functional>

class TouchLayoutMarker : public Component, public IInitializePotentialDragHandler, public IDragHandler {
public:
    AUTHORED(TouchLayoutMarker)

    std::function<void(const PointerEventData&)> grab, move, drop;

    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnBeginDrag(const PointerEventData& e) override {
        if (grab) grab(e);
    }
    void OnDrag(const PointerEventData& e) override {
        if (move) move(e);
    }
    void OnEndDrag(const PointerEventData& e) override {
        if (drop) drop(e);
    }
};
