/*
 * Builds the gestures common to all devices from the device's own acts.
 */
#include "support/hands.h"

#include "engine/scene/world.h"
#include "frame/player/player.h"

void Hands::Use() {
    Hold(Act::Use, true);
    Run(1);
    Hold(Act::Use, false);
    Run(1);
}

Player& Hands::ThePlayer() const { return *_world.Find<Player>(); }

DeviceId Hands::Device(std::string_view name) const {
    const InputDevice* device = _input.FindDevice(name);
    return device ? device->Id() : 0;
}

void Hands::SweepLines(const std::function<void(Vec2, bool)>& move, const std::function<bool()>& done) {
    constexpr float Step = 0.012f, HalfWidth = 0.13f, HalfHeight = 0.12f;
    Vec2 aim(0, 0);
    for (float y = -HalfHeight; y <= HalfHeight + 1e-4f && !done(); y += 0.03f) {
        move(Vec2(-HalfWidth, y) - aim, false);
        aim = Vec2(-HalfWidth, y);
        for (float x = -HalfWidth + Step; x <= HalfWidth + 1e-4f; x += Step) {
            move({Step, 0}, true);
            aim.x = x;
        }
        move({0, 0}, false);
    }
    // Back to the centre, where the next sweep takes its start to be.
    move(-aim, false);
}
