// The input service: the devices that come and go, the events they queue, the action assets, and the
// update that turns the events into action state and runs the action callbacks. The application adds
// it to the world in the phase `SystemPhase::ReadInput`, so that it updates once a frame before any
// component runs.
#pragma once

#include "engine/core/event.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/touchscreen.h"
#include "engine/scene/world.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class InputUpdateKind : uint8_t {
    Dynamic,  ///< the update of a frame: a new input frame begins
    Fixed,    ///< an extra update within a frame, which applies queued events but begins no frame
};

class InputSystem : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    Keyboard& AddKeyboard(std::string name = "Keyboard");
    Mouse& AddMouse(std::string name = "Mouse");
    Touchscreen& AddTouchscreen(std::string name = "Touchscreen");
    /// A gamepad of the standard layout, such as the virtual "MarvolkTouch".
    Gamepad& AddGamepad(std::string name);
    /// The device leaves at once: no name or id finds it, and it takes no more events. Its held
    /// controls are released by the next update, after the events it queued before, so that actions
    /// it held are canceled then. False when there is no such device.
    bool RemoveDevice(DeviceId id);
    bool RemoveDevice(std::string_view name);
    InputDevice* FindDevice(DeviceId id) const;
    InputDevice* FindDevice(std::string_view name) const;
    /// The connected devices, in the order they came.
    std::vector<InputDevice*> Devices() const;

    /// Queues `event` for `device`; applied, in order, by the next update. Dropped for no device.
    void Queue(DeviceId device, const DeviceEvent& event);

    /// Reads an asset from the JSON of a bindings file; `source` names it in messages. The system
    /// keeps it; nothing on error (logged).
    InputActionAsset* LoadActions(std::string_view json, std::string_view source);
    InputActionAsset* LoadActionsFile(const std::string& path);
    /// Drops an asset that this system keeps; its actions stop at once. False when it keeps no such asset.
    bool UnloadActions(const InputActionAsset& asset);
    /// A loaded asset by its name; null when there is none.
    InputActionAsset* FindAsset(std::string_view name) const;
    /// The assets loaded so far, in load order.
    const std::vector<std::unique_ptr<InputActionAsset>>& Assets() const { return _assets; }

    void Update(InputUpdateKind kind = InputUpdateKind::Dynamic);
    /// The world's call: a dynamic update in the phase `ReadInput`.
    void Run(SystemPhase phase) override;
    /// The input frame, counted by dynamic updates from 1.
    uint64_t Frame() const { return _frame; }

    /// A binding mask of `mask` also admits bindings of `group`: the desktop lets a mask of "Gamepad"
    /// admit "Keyboard&Mouse".
    void SetMaskAlsoAdmits(std::string mask, std::string group);
    bool Admits(std::string_view mask, const InputBinding& binding) const;

    /// The scheme of the device that performed an action last; "Keyboard&Mouse" at first.
    const std::string& CurrentScheme() const { return _scheme; }
    /// Whether `key` went down this frame on any keyboard: Escape carries the phone's back button.
    bool WasKeyPressedThisFrame(Key key) const;

    Event<InputUpdateKind> OnBeforeUpdate, OnAfterUpdate;
    /// Every phase an action enters, with the control and device that drove it; raised before the
    /// action's own callbacks.
    Event<const ActionContext&> OnActionChange;
    Event<const std::string&> OnSchemeChanged;
    /// A device came (true) or left (false).
    Event<const InputDevice&, bool> OnDeviceChange;

private:
    friend class InputAction;

    struct QueuedEvent {
        DeviceId device;
        DeviceEvent event;
    };
    struct Entry {
        std::unique_ptr<InputDevice> device;
        bool removed = false;  ///< left the registry; its release is still to be applied
    };

    template <typename T>
    T& Add(std::string name);
    const std::vector<InputDevice*>& PresentDevices() const { return _present; }
    /// A device that actions still read: connected, or removed with its release still to come.
    InputDevice* FindPresentDevice(DeviceId id) const;
    void NotifyActionChange(const ActionContext& context);
    void Apply(const QueuedEvent& queued);
    void Evaluate(DeviceKind kind);
    void EvaluateStale();
    void Drop(DeviceId id);

    std::vector<Entry> _devices;
    std::vector<InputDevice*> _present;
    std::vector<QueuedEvent> _queue, _applying;
    std::vector<std::unique_ptr<InputActionAsset>> _assets;
    std::vector<std::pair<std::string, std::string>> _alsoAdmits;
    std::string _scheme;
    uint64_t _frame = 0;
    DeviceId _nextId = 1;
};
