#include "engine/input/input_system.h"

#include <benchmark/benchmark.h>

// A frame of play with the game's own bindings: the mouse moves twice, a key goes down or up, the
// virtual gamepad sends its state, and both maps are enabled.
static void InputUpdate(benchmark::State& state) {
    InputSystem input;
    Keyboard& keyboard = input.AddKeyboard();
    Mouse& mouse = input.AddMouse();
    Gamepad& touch = input.AddGamepad("MarvolkTouch");
    InputActionAsset* asset = input.LoadActionsFile(MARVOLK_CONTENT_DIR "/input/marvolk.inputactions.json");
    for (const auto& map : asset->Maps()) map->Enable();
    InputAction& look = *asset->FindAction("Look");
    InputAction& jump = *asset->FindAction("Jump");
    uint64_t frame = 0, hash = 0;
    for (auto _ : state) {
        ++frame;
        input.Queue(mouse.Id(), Mouse::DeltaEvent({1, -1}));
        input.Queue(mouse.Id(), Mouse::DeltaEvent({2, 0}));
        input.Queue(keyboard.Id(), Keyboard::KeyEvent(Key::W, frame % 2 == 0));
        GamepadState pad;
        pad.SetButton(GamepadButton::South, frame % 3 == 0);
        input.Queue(touch.Id(), Gamepad::StateEvent(pad));
        input.Update();
        // The first thousand frames only, so that the label does not depend on how many were timed.
        if (frame <= 1000) hash = hash * 31 + uint64_t(look.ReadVector2().x) + (jump.IsPressed() ? 7 : 0);
    }
    state.counters["hash"] = double(hash % 1000003);
}
BENCHMARK(InputUpdate)->Name("Input/Update");
