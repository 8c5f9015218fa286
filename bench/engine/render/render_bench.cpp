// Sorting and batching a frame's draw list, and whole frames of the shared yard on the OpenGL ES back end.
#include "engine/host/window.h"
#include "engine/render/gl_render_device.h"
#include "engine/render/render_test_scene.h"
#include "engine/render/renderer.h"

#include "support/allocation_counter.h"
#include "support/offscreen_window.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include <sys/resource.h>
#include <cstdlib>

namespace {
void DrawListOfTenThousand(benchmark::State& state) {
    RenderTestScene scene;
    std::vector<DrawItem> items;
    for (int i = 0; i < 10000; ++i) {
        DrawItem item = scene.items[static_cast<size_t>(1 + i % 8)];
        item.world = glm::translate(Mat4(1), Vec3(static_cast<float>(i % 100) - 50, 0, static_cast<float>(i / 100)));
        items.push_back(item);
    }
    DrawList list;
    ViewDraws draws;
    const Frustum frustum = scene.camera.FrustumPlanes({1280, 720});
    // One untimed build first: a steady frame reuses the memory of the one before.
    for (const DrawItem& item : items) list.Add(item);
    list.Build(DrawPass::View, scene.camera.position, frustum, draws);
    const uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state) {
        list.Clear();
        for (const DrawItem& item : items) list.Add(item);
        list.Build(DrawPass::View, scene.camera.position, frustum, draws);
    }
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(AllocationCounter::Count() - allocationsBefore), benchmark::Counter::kAvgIterations);
    // Every build is the same, so the label is the last one's, however many were timed.
    state.counters["batches"] = static_cast<double>(draws.batches.size());
    state.counters["instances"] = static_cast<double>(draws.instances.size());
}
BENCHMARK(DrawListOfTenThousand)->Name("Render/DrawList");

/// Frames of the yard at 1280 × 720 with a quality level (the lowest unless named) and a pile of 3,000
/// instanced bevelled boxes (about 150,000 triangles in all). The label hashes the last picture.
void YardFrame(benchmark::State& state, const char* level) {
    auto window = OpenOffscreenWindow(state);
    if (!window) return;
    Renderer renderer(std::make_unique<GlRenderDevice>());
    renderer.SetQuality(QualityLevel::Levels()[static_cast<size_t>(QualityLevel::IndexOf(level))]);
    RenderTestScene::Dusk(renderer.Environment());
    RenderTestScene scene;
    DrawList list;
    std::vector<Mat4> pile;
    for (int i = 0; i < 3000; ++i)
        pile.push_back(glm::translate(Mat4(1), Vec3(static_cast<float>(i % 60) * 0.3f - 9, 0.1f,
                                                    20 + static_cast<float>(i / 60) * 0.3f)) *
                       glm::scale(Mat4(1), Vec3(0.2f)));
    int64_t triangles = 0;
    // The processor time of every thread, the rasteriser's included: the work a frame takes, however many
    // cores are free to share it.
    struct rusage before {};
    getrusage(RUSAGE_SELF, &before);
    for (auto _ : state) {
        scene.Fill(list);
        list.AddInstanced(scene.box.get(), 0, scene.materials[2].get(), pile);
        renderer.BeginFrame(window->DrawableSize());
        renderer.DrawView(scene.camera, list, scene.lights);
        renderer.EndFrame();
        window->Swap();
        triangles = renderer.LastFrame().triangles;
    }
    struct rusage after {};
    getrusage(RUSAGE_SELF, &after);
    const auto seconds = [](const rusage& r) {
        return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
               static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
    };
    state.counters["all_threads_ms"] =
        (seconds(after) - seconds(before)) * 1000 / static_cast<double>(state.iterations());
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["draws"] = renderer.LastFrame().drawCalls;
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t byte : renderer.ReadFrame().rgba) hash = (hash ^ byte) * 1099511628211ull;
    state.SetLabel(fmt::format("picture {:x}", hash));
}
BENCHMARK_CAPTURE(YardFrame, Potato, "Potato")->Name("Frame/Draw/TestYard")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(YardFrame, Low, "Low")->Name("Frame/Draw/TestYard/Low")->Unit(benchmark::kMillisecond);
}  // namespace
