// The virtual gamepad "MarvolkTouch" that the touch controls write into, so that every gameplay action
// reaches the game by the same road as a physical gamepad; and the side channels that do not fit a
// gamepad: free look, peel rotation and direct-peel samples. Every input reset starts a new generation,
// and whatever holds touch input remembers the generation it began under.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/gamepad_state.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

#include <array>
#include <deque>
#include <optional>

class Gamepad;
class InputSystem;
class TouchGamepadZone;

class TouchGamepad : public Component {
public:
    AUTHORED(TouchGamepad)

    enum class PeelPhase : uint8_t { Begin, Move, End, Cancel };
    struct PeelSample {
        PeelPhase phase = PeelPhase::Begin;
        Vec2 point{0, 0};  ///< Screen pixels; zero for `End` and `Cancel`.
    };

    static constexpr std::string_view DeviceName = "MarvolkTouch";
    static TouchGamepad* Active() { return s_active; }

    Gamepad* Device() const;
    bool IsActive() const { return Device() != nullptr; }
    int ResetVersion() const { return _resetVersion; }
    int64_t TouchInputFrame() const { return _touchInputFrame; }
    int DynamicInputUpdates() const { return _dynamicInputUpdates; }
    const GamepadState& State() const { return _state; }

    // The zones' writes; each marks the state for the next dynamic input update.
    /// Counts holders: a button held by two zones stays down until both let go.
    void SetButton(int button, bool pressed);
    void SetStick(bool look, Vec2 value);
    void SetTrigger(bool attack, bool pressed);
    void SetTriggerValue(bool attack, float value);
    void Publish() { _stateDirty = true; }
    bool TryClaimAim(TouchGamepadZone& zone);
    void ReleaseAim(const TouchGamepadZone& zone);

    /// Pixels of a look swipe: the whole safe-area width turns 240 degrees.
    void QueueFreeLook(Vec2 pixels);
    /// Degrees since the last take: (right, up).
    Vec2 TakeFreeLook();
    void ClearFreeLook() { _freeLookDegrees = {0, 0}; }

    bool TryClaimPeelRotation(int64_t pointerId);
    /// Pixels of a rotation swipe: the whole safe-area height turns 180 degrees.
    void QueuePeelRotation(int64_t pointerId, Vec2 pixels);
    /// A held stick turns the potato at up to 180 degrees a second.
    void SetPeelRotationStick(int64_t pointerId, Vec2 stick);
    void ReleasePeelRotation(int64_t pointerId);
    Vec2 TakePeelRotation();

    /// Samples older than the last frame are dropped before a new one is added or one is read.
    void QueuePeelSample(PeelPhase phase, Vec2 screenPoint);
    bool TryReadPeelSample(PeelSample& sample);
    void MarkTouchInput();

    /// Drops every grab: all buttons up, sticks centred, channels emptied; a new generation begins.
    void ResetInput();
    /// Resets when the screen size or the safe area changed since it was last seen.
    void ResetForViewportChange();
    /// The application lost focus or went to the background.
    void ApplicationSuspended() { ResetInput(); }

private:
    void Enabled() override;
    void Disabled() override;
    void FlushDynamicState();
    void DropStalePeelSamples();

    static inline TouchGamepad* s_active = nullptr;
    InputSystem* _input = nullptr;
    uint32_t _device = 0;  ///< The input service's id of the virtual device; 0 for none.
    GamepadState _state;
    Ref<TouchGamepadZone> _aimOwner;
    std::array<int, 32> _buttonOwners{};
    int _resetVersion = 0;
    bool _stateDirty = false;
    int _dynamicInputUpdates = 0;
    std::deque<PeelSample> _peelSamples;
    int64_t _peelSampleFrame = -1;
    int64_t _touchInputFrame = -1;
    Vec2 _freeLookDegrees{0, 0}, _peelRotationDegrees{0, 0}, _peelRotationStick{0, 0};
    std::optional<int64_t> _peelRotationPointer;
    struct Viewport {
        IVec2 screen{0, 0};
        UiRect safeArea{};
        bool seen = false;
    } _viewport;
    Subscriptions _hooks;
};
