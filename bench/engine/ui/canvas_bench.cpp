// A canvas of 500 elements that do not change: a frame must neither lay out nor shape again, and the
// whole canvas draws in a handful of calls.
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/render/null_render_device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_device_drawer.h"
#include "engine/ui/ui_system.h"

#include <benchmark/benchmark.h>

namespace {
// Builds a grid of 500 elements, alternating images and texts, runs one frame to settle them, then
// times frames in which nothing but the clock changes. Layout and shape counts are taken before
// and after the timed loop, so the counters show only work repeated in steady frames. The clock is
// a local variable advanced by hand, which gives every frame the same length.
void CanvasSteady(benchmark::State& state) {
    double now = 0;
    Time::Reset();
    Time::SetRealClock([&] { return now; });
    {
        World world;
        InputSystem input;
        UiSystem ui(input);
        NullRenderDevice device;
        UiDeviceDrawer drawer(device);
        ui.SetDrawer(&drawer);
        world.AddSystem(ui, SystemPhase::PointerInput);
        world.AddSystem(ui, SystemPhase::Draw);
        SceneObject& root = world.CreateObject("Canvas");
        root.AddComponent<UiBox>();
        Canvas& canvas = root.AddComponent<Canvas>();
        std::vector<Text*> texts;
        for (int i = 0; i < 500; ++i) {
            SceneObject& element = world.CreateObject("Element", &root);
            auto& rect = element.AddComponent<UiBox>();
            // 25 columns by 20 rows around the canvas centre: element 26 is column 1, row 1, at
            // (-552, -306). The 48 x 34 pitch is larger than the 46 x 30 size, so neighbours do
            // not overlap.
            rect.SetAnchoredPosition({float(i % 25) * 48 - 600, float(i / 25) * 34 - 340});
            rect.SetSizeDelta({46, 30});
            if (i % 2) {
                texts.push_back(&element.AddComponent<Text>());
                texts.back()->SetText(i % 4 == 1 ? "Peel" : "价格 ₽");
                texts.back()->SetFontSize(14);
            } else {
                element.AddComponent<Image>();
            }
        }
        // The first frame does the initial layout and shaping, so it must run before the baseline
        // counts are read.
        now += 1.0 / 60;
        world.RunFrame();
        const uint64_t layouts = canvas.LayoutCount();
        uint64_t shapes = 0;
        for (const Text* text : texts) shapes += text->ShapeCount();
        for (auto _ : state) {
            now += 1.0 / 60;
            world.RunFrame();
        }
        uint64_t shapesAfter = 0;
        for (const Text* text : texts) shapesAfter += text->ShapeCount();
        state.counters["relayouts"] = double(canvas.LayoutCount() - layouts);
        state.counters["reshapes"] = double(shapesAfter - shapes);
        state.counters["drawCalls"] = drawer.LastDrawCalls();
        state.counters["hash"] = double(canvas.Batch().vertices.size());
    }
    // The clock lambda refers to the local variable, so it has to be removed before this function
    // returns, but after the world has gone.
    Time::SetRealClock(nullptr);
    Time::Reset();
}
BENCHMARK(CanvasSteady)->Name("Canvas/Steady")->Unit(benchmark::kMicrosecond);
}  // namespace
