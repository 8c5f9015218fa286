/*
 * Owns the devices and action assets, and turns queued events into action evaluations. Outside
 * code queues events; Update swaps the queue out, applies each event to its device and evaluates
 * the maps for that kind of device whenever the state changed. A device is held twice: _devices
 * owns it, and _present lists those that actions may still read. Removal therefore takes two
 * steps, and a device must leave _present before its entry is destroyed.
 */
#include "engine/input/input_system.h"

#include "engine/core/log.h"
#include "engine/input/control_scheme.h"
#include "engine/input/input_action_reader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

InputSystem::InputSystem() : _scheme(ControlScheme::KeyboardMouse) {}
InputSystem::~InputSystem() = default;

template <typename T>
T& InputSystem::Add(std::string name) {
    auto device = std::make_unique<T>(_nextId++, std::move(name));
    T& added = *device;
    // Gives a device added in mid-frame the current frame number, which a keyboard needs to stamp
    // its key presses.
    added.BeginFrame(_frame);
    _devices.push_back({std::move(device)});
    _present.push_back(&added);
    OnDeviceChange.Raise(added, true);
    return added;
}

Keyboard& InputSystem::AddKeyboard(std::string name) { return Add<Keyboard>(std::move(name)); }
Mouse& InputSystem::AddMouse(std::string name) { return Add<Mouse>(std::move(name)); }
Touchscreen& InputSystem::AddTouchscreen(std::string name) { return Add<Touchscreen>(std::move(name)); }
Gamepad& InputSystem::AddGamepad(std::string name) { return Add<Gamepad>(std::move(name)); }

bool InputSystem::RemoveDevice(DeviceId id) {
    for (Entry& entry : _devices) {
        if (entry.removed || entry.device->Id() != id) continue;
        entry.removed = true;
        // Pushed directly, because Queue refuses a device already marked as removed. It lands
        // behind the device's earlier events, so those still apply first.
        _queue.push_back({id, {DeviceEvent::Type::Remove}});
        OnDeviceChange.Raise(*entry.device, false);
        // Returning here also keeps the loop from touching _devices after handlers ran, as they
        // may have added a device and moved the entries.
        return true;
    }
    return false;
}

bool InputSystem::RemoveDevice(std::string_view name) {
    const InputDevice* device = FindDevice(name);
    return device && RemoveDevice(device->Id());
}

InputDevice* InputSystem::FindDevice(DeviceId id) const {
    for (const Entry& entry : _devices)
        if (!entry.removed && entry.device->Id() == id) return entry.device.get();
    return nullptr;
}

// When devices share a name, the one added first is found, and removal by name takes that one too.
InputDevice* InputSystem::FindDevice(std::string_view name) const {
    for (const Entry& entry : _devices)
        if (!entry.removed && entry.device->Name() == name) return entry.device.get();
    return nullptr;
}

std::vector<InputDevice*> InputSystem::Devices() const {
    std::vector<InputDevice*> devices;
    for (const Entry& entry : _devices)
        if (!entry.removed) devices.push_back(entry.device.get());
    return devices;
}

// Unlike FindDevice, this still finds a removed device until its Remove event has been applied.
InputDevice* InputSystem::FindPresentDevice(DeviceId id) const {
    for (InputDevice* device : _present)
        if (device->Id() == id) return device;
    return nullptr;
}

void InputSystem::Queue(DeviceId device, const DeviceEvent& event) {
    if (FindDevice(device)) _queue.push_back({device, event});
}

InputActionAsset* InputSystem::LoadActions(std::string_view json, std::string_view source) {
    std::unique_ptr<InputActionAsset> asset = ReadInputActions(*this, json, source);
    // A failed read leaves the assets already loaded as they were.
    if (!asset) return nullptr;
    asset->SetSourceText(std::string(json));
    _assets.push_back(std::move(asset));
    return _assets.back().get();
}

InputActionAsset* InputSystem::LoadActionsFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // Streaming a buffer that yields no characters sets the fail bit, so an empty file ends here
    // as well.
    if (!(file && text << file.rdbuf())) {
        Log::Error("{}: the bindings file cannot be read", path);
        return nullptr;
    }
    return LoadActions(text.str(), path);
}

bool InputSystem::UnloadActions(const InputActionAsset& asset) {
    // Matches by address, not by name, so an asset kept elsewhere is left alone. After a true
    // result the caller's reference is dangling.
    const auto found =
        std::find_if(_assets.begin(), _assets.end(), [&](const auto& kept) { return kept.get() == &asset; });
    if (found == _assets.end()) return false;
    _assets.erase(found);
    return true;
}

InputActionAsset* InputSystem::FindAsset(std::string_view name) const {
    for (const auto& asset : _assets)
        if (asset->Name() == name) return asset.get();
    return nullptr;
}

void InputSystem::Update(InputUpdateKind kind) {
    OnBeforeUpdate.Raise(kind);
    // A fixed update skips this block, so mouse motion keeps adding up and keys still count as
    // pressed this frame.
    if (kind == InputUpdateKind::Dynamic) {
        ++_frame;
        // Indexed because a callback run by Evaluate may add a device, and growth of _devices
        // would invalidate iterators.
        for (size_t i = 0; i < _devices.size(); ++i)
            if (_devices[i].device->BeginFrame(_frame)) Evaluate(_devices[i].device->Kind());
    }
    // Stale maps are evaluated in full against the state as it stands before the queued events
    // change it.
    EvaluateStale();
    // Events that handlers queue now wait for the next update.
    std::swap(_applying, _queue);
    for (const QueuedEvent& queued : _applying) Apply(queued);
    // Leaves an empty vector for the next swap, so no event is applied twice.
    _applying.clear();
    // A device removed by a handler during this update is still present, since its Remove event
    // waits in the new queue; its entry survives until that event is applied.
    std::erase_if(_devices, [this](const Entry& entry) { return !FindPresentDevice(entry.device->Id()); });
    OnAfterUpdate.Raise(kind);
}

void InputSystem::Run(SystemPhase phase) {
    if (phase == SystemPhase::ReadInput) Update(InputUpdateKind::Dynamic);
}

void InputSystem::Apply(const QueuedEvent& queued) {
    InputDevice* device = FindPresentDevice(queued.device);
    if (!device) return;
    // Evaluates after each event and not once at the end, so a key that goes down and up within
    // one update still shows the actions both states.
    if (device->Apply(queued.event)) Evaluate(device->Kind());
    // Comes after the evaluation, so that actions can read the released controls and let go before
    // the device disappears.
    if (queued.event.type == DeviceEvent::Type::Remove) Drop(queued.device);
}

void InputSystem::Drop(DeviceId id) {
    std::erase_if(_present, [id](const InputDevice* device) { return device->Id() == id; });
}

void InputSystem::Evaluate(DeviceKind kind) {
    for (size_t asset = 0; asset < _assets.size(); ++asset)
        for (const auto& map : _assets[asset]->Maps()) map->Evaluate(kind);
}

void InputSystem::EvaluateStale() {
    for (size_t asset = 0; asset < _assets.size(); ++asset)
        for (const auto& map : _assets[asset]->Maps())
            if (map->_stale) map->EvaluateAll();
}

void InputSystem::NotifyActionChange(const ActionContext& context) {
    // Only a performed action with a known device can switch the scheme. The switch comes before
    // OnActionChange, so its handlers already see the new scheme.
    if (context.phase == ActionPhase::Performed && context.device) {
        const std::string_view scheme = ControlScheme::Of(context.device->Kind());
        if (scheme != _scheme) {
            _scheme = scheme;
            OnSchemeChanged.Raise(_scheme);
        }
    }
    OnActionChange.Raise(context);
}

// The rule works one way and is stored once; every map is refreshed, as bindings may now be
// admitted that were not before.
void InputSystem::SetMaskAlsoAdmits(std::string mask, std::string group) {
    const std::pair<std::string, std::string> rule{std::move(mask), std::move(group)};
    if (std::find(_alsoAdmits.begin(), _alsoAdmits.end(), rule) == _alsoAdmits.end()) _alsoAdmits.push_back(rule);
    for (const auto& asset : _assets)
        for (const auto& map : asset->Maps()) map->Refresh();
}

// Rules do not chain: if A admits B and B admits C, a mask of A still does not admit bindings that
// are only in C.
bool InputSystem::Admits(std::string_view mask, const InputBinding& binding) const {
    if (binding.InGroup(mask)) return true;
    for (const auto& [admitting, group] : _alsoAdmits)
        if (admitting == mask && binding.InGroup(group)) return true;
    return false;
}

bool InputSystem::WasKeyPressedThisFrame(Key key) const {
    // Goes through _present, so a press on a keyboard removed this frame counts until its release
    // is applied.
    for (const InputDevice* device : _present)
        if (device->Kind() == DeviceKind::Keyboard && static_cast<const Keyboard*>(device)->WasPressedThisFrame(key))
            return true;
    return false;
}
