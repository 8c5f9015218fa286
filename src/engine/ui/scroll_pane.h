// A view that scrolls its content inside a viewport: dragged, wheeled, or moved by the selection so that
// the selected control stays in sight. The content hangs from the viewport's top left.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

class UiBox;

class ScrollPane : public Component, public IDragHandler, public IScrollHandler {
public:
    Ref<UiBox> content;
    Ref<UiBox> viewport;  ///< Empty: this object's rectangle.
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 40;  ///< Canvas units a wheel notch scrolls.
    AUTHORED(ScrollPane, content, viewport, horizontal, vertical, scrollSensitivity)

    /// How far the content is scrolled, in canvas units from its top left resting place.
    Vec2 Offset() const;
    /// Scrolls to `offset`, clamped to what the content allows.
    void SetOffset(Vec2 offset);
    /// 1 shows the top, 0 the bottom.
    void SetVerticalNormalizedPosition(float position);
    /// Scrolls the least that brings `target` wholly into view.
    void EnsureVisible(const UiBox& target);
    Vec2 MaxOffset() const;

    void OnDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

private:
    UiBox* View() const;
};
