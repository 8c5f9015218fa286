// The touch layer's cost in a frame of the phone: the gameplay scene with the player walking on one
// thumb and looking with the other, both fingers moving every frame. Touch/Frame runs it with the layer,
// Touch/FrameWithoutLayer with the layer switched off and the same fingers; the difference is the layer's
// own work. The hash is the player's yaw and position after the first second of the same finger path,
// so a change of behaviour shows whatever the number of timed frames.
#include "app/game.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_screen.h"
#include "frame/input/touch/touch_control_overlay.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
void RunTouchFrames(benchmark::State& state, bool withLayer) {
    double now = 0;
    Time::Reset();
    Time::SetRealClock([&] { return now; });
    World world;
    Engine engine(world, nullptr, HostProfile::Phone, true);
    if (!Game::Start(world, {"Gameplay"})) {
        state.SkipWithError("the gameplay scene did not start");
        return;
    }
    Player* player = world.Find<Player>();
    SceneObject* layer = player->Owner().Find("Touch Controls");
    const UiRect safe = UiScreen::SafeArea();
    const DeviceId screen = engine.Input().FindDevice("Touchscreen")->Id();
    const Vec2 stick = safe.Min() + Vec2(0.12f, 0.17f) * safe.Size(),
               free = safe.Min() + Vec2(0.5f, 0.6f) * safe.Size();
    for (int i = 0; i < 5; ++i) {
        now += 1.0 / 60;
        world.RunFrame();
    }
    layer->SetActive(withLayer);
    engine.Input().Queue(screen, Touchscreen::TouchEvent(1, stick, TouchPhase::Began));
    engine.Input().Queue(screen, Touchscreen::TouchEvent(2, free, TouchPhase::Began));
    int frame = 0;
    const auto step = [&] {
        const float wave = std::sin(float(++frame) * 0.1f);
        engine.Input().Queue(screen, Touchscreen::TouchEvent(1, stick + Vec2(0, 60 + 20 * wave), TouchPhase::Moved));
        engine.Input().Queue(screen, Touchscreen::TouchEvent(2, free + Vec2(80 * wave, 0), TouchPhase::Moved));
        now += 1.0 / 60;
        world.RunFrame();
    };
    for (int i = 0; i < 60; ++i) step();
    const Vec3 at = player->Owner().Position();
    state.counters["hash"] = double(player->Look().Yaw()) + double(at.x + at.z);
    for (auto _ : state) step();
}

void TouchFrame(benchmark::State& state) { RunTouchFrames(state, true); }
void TouchFrameWithoutLayer(benchmark::State& state) { RunTouchFrames(state, false); }
}  // namespace

BENCHMARK(TouchFrame)->Name("Touch/Frame")->Unit(benchmark::kMicrosecond);
BENCHMARK(TouchFrameWithoutLayer)->Name("Touch/FrameWithoutLayer")->Unit(benchmark::kMicrosecond);
