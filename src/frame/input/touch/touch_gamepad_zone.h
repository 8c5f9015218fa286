// One touch-sensitive area of the touch controls: it follows at most one finger (and, for the peel modes,
// one rotation finger) and turns it, by its mode, into writes to the virtual gamepad. Every grab keeps the
// gamepad's reset version it began under and is dropped silently once that generation has passed; a tap
// on a discrete control stays down until a dynamic input update has seen it.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

#include <optional>

class TouchGamepad;

class TouchGamepadZone : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerCancelHandler,
                         public IInitializePotentialDragHandler,
                         public IDragHandler {
public:
    enum class Mode : uint8_t {
        Move,
        Look,
        Attack,
        Rotate,
        Button,
        PeelSwipe,
        RotateSwipe,
        SecondaryTap,
        FreeLook,
        ToggleButton
    };

    Ref<TouchGamepad> gamepad;
    Mode mode = Mode::Move;
    int button = 0;               ///< Gamepad button number of `Button` and `ToggleButton` zones.
    float radiusFraction = 0.1f;  ///< Stick radius as a fraction of the shorter screen side.
    AUTHORED(TouchGamepadZone)

    void Configure(TouchGamepad& source, Mode inputMode, int inputButton);
    bool InputAvailable() const { return _inputAvailable; }
    /// An unavailable zone drops what it holds and lets touches through to what lies behind it.
    void SetInputAvailable(bool available);
    bool ToggleAttack() const { return _toggleAttack; }
    void SetToggleAttack(bool toggle) { _toggleAttack = toggle; }
    Vec2 StickValue() const { return _stickValue; }
    bool IsLatched() const;
    bool IsPressed() const;
    /// Drops every grab and latch, writing their release to the gamepad when they are current.
    void Cancel();

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerCancel(const PointerEventData&) override { Cancel(); }
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(const PointerEventData& e) override;

private:
    void Frame() override;
    void Disabled() override { Cancel(); }

    TouchGamepad* Pad() const;
    bool IsCurrent(int version) const;
    bool CanReleaseTap() const;
    void Capture(const PointerEventData& e);
    void PressByMode();
    void ToggleLatch();
    void Release(bool cancelling);
    void ReleaseByMode(TouchGamepad& pad, bool cancelling);
    void BeginRotation(const PointerEventData& e);
    bool UpdateRotation(const PointerEventData& e);
    void ReleaseRotation();
    void QueueLastMove(const PointerEventData& e);
    Vec2 Deflection(Vec2 position) const;
    void MarkTouch(const PointerEventData& e);
    void SetHitTarget(bool hit);

    bool _inputAvailable = true;
    bool _toggleAttack = false;
    bool _latched = false;
    int _latchVersion = 0;
    std::optional<int64_t> _pointer;
    int _captureVersion = 0;
    int _pressInputUpdate = 0;
    bool _waitingForInputUpdate = false;
    Vec2 _start{0, 0}, _lastPeelPosition{0, 0}, _lastLookPosition{0, 0};
    Vec2 _stickValue{0, 0};
    std::optional<int64_t> _rotationPointer;
    int _rotationVersion = 0;
    Vec2 _lastRotationPosition{0, 0};
};
