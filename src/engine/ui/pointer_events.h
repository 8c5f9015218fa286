// What the event router tells the objects under a pointer, and the selected object: a component takes
// part by implementing the handlers it needs. Each pointer (the mouse, each finger) has its own id.
#pragma once

#include "engine/core/math.h"

#include <cstdint>

class SceneObject;

enum class PointerType : uint8_t { Mouse, Touch };

struct PointerEventData {
    int64_t pointerId = 0;  ///< -1 for the mouse; a finger's id for a touch.
    PointerType type = PointerType::Mouse;
    Vec2 position{0, 0};  ///< Screen pixels from the bottom left.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    Vec2 scroll{0, 0};               ///< Wheel notches this frame.
    SceneObject* pressed = nullptr;  ///< The object that took the press.
    SceneObject* hovered = nullptr;  ///< The object under the pointer.
    bool dragging = false;
    bool useDragThreshold = true;  ///< False starts a drag with the first movement.
};

enum class MoveDirection : uint8_t { Left, Right, Up, Down };

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
/// The pointer was taken away mid-press: a finger canceled, the mouse captured, the canvas hidden.
struct IPointerCancelHandler {
    virtual ~IPointerCancelHandler() = default;
    virtual void OnPointerCancel(const PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};
/// Told when a press may become a drag, before any movement: may switch the drag threshold off.
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};
/// The selected object hears navigation, submit and its own selection.
struct ISelectionHandler {
    virtual ~ISelectionHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnSubmit() {}
    /// True when the object used the move itself (a slider's value), so that selection stays.
    virtual bool OnMove(MoveDirection) { return false; }
};
