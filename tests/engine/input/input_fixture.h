// Shared by the input tests: an input service with a keyboard, a mouse and a gamepad, the game's own
// bindings file with its "Player" map enabled, and the log captured.
#pragma once

#include "engine/input/input_system.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class InputTest : public ::testing::Test {
protected:
    InputTest() {
        asset = input.LoadActionsFile(MARVOLK_CONTENT_DIR "/input/marvolk.inputactions.json");
        player().Enable();
    }
    InputActionMap& player() { return *asset->FindMap("Player"); }
    InputAction& Action(std::string_view path) { return *asset->FindAction(path); }

    /// Queues `events` on `device` and runs one frame's update.
    void Frame(const InputDevice& device, std::initializer_list<DeviceEvent> events = {}) {
        for (const DeviceEvent& event : events) input.Queue(device.Id(), event);
        input.Update();
    }
    void Frame() { input.Update(); }

    const InputDevice& DeviceOf(DeviceKind kind) const {
        if (kind == DeviceKind::Gamepad) return gamepad;
        return kind == DeviceKind::Mouse ? static_cast<const InputDevice&>(mouse) : keyboard;
    }

    /// The names of the pressed actions of the "Player" map.
    std::vector<std::string> PressedPlayerActions() {
        std::vector<std::string> names;
        for (const auto& action : player().Actions())
            if (action->IsPressed()) names.push_back(action->Name());
        return names;
    }

    LogCapture log;
    InputSystem input;
    Keyboard& keyboard = input.AddKeyboard();
    Mouse& mouse = input.AddMouse();
    Gamepad& gamepad = input.AddGamepad("Pad");
    InputActionAsset* asset = nullptr;
};
