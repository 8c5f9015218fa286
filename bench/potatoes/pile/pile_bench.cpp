// Building the pile store, taking potatoes from it and putting them back, and drawing the pile, with the
// committed pile laid side by side as often as a count needs: the same density and depth at any size.
#include "engine/host/window.h"
#include "engine/render/gl_render_device.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "potatoes/pile/pile_test_scene.h"

#include "support/offscreen_window.h"
#include "support/process_time.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {
/// The committed pile's potatoes repeated over a grid of mounds until there are `count`, as compact records.
std::shared_ptr<const PotatoPileData> Tiled(int32_t count) {
    static std::map<int32_t, std::shared_ptr<const PotatoPileData>> made;
    if (auto found = made.find(count); found != made.end()) return found->second;
    const auto pile = PileTestScene::CommittedPile();
    const Vec3 spacing = pile->Extents() * 2.0f + 0.3f;
    const int across = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count) / pile->Count())));
    std::vector<PileInstance> potatoes(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const int tile = i / pile->Count();
        potatoes[static_cast<size_t>(i)].position =
            pile->PositionAt(i % pile->Count()) + Vec3(tile % across, 0, tile / across) * spacing * Vec3(1, 0, 1);
    }
    Result<PotatoPileData> data = PotatoPileData::Encode(potatoes, pile->ScaleRange(), true);
    return made[count] = std::make_shared<const PotatoPileData>(std::move(data).Value());
}

uint64_t Mix(uint64_t hash, uint64_t value) { return (hash ^ value) * 1099511628211ull; }

void Build(benchmark::State& state) {
    const auto data = Tiled(static_cast<int32_t>(state.range(0)));
    uint64_t hash = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        PotatoPileStore store(data);
        store.Build();
        hash = 14695981039346656037ull;
        for (const PileCell& cell : store.Cells())
            hash = Mix(Mix(hash, static_cast<uint64_t>(cell.Total())), cell.baked.front());
        bytes = store.MemoryBytes();
        benchmark::DoNotOptimize(store);
    }
    state.counters["bytesPerRecord"] =
        static_cast<double>(bytes + data->Packed().size()) / static_cast<double>(data->Count());
    state.SetLabel(fmt::format("hash {:x}", hash));
}
BENCHMARK(Build)->Name("Pile/Build")->Arg(60000)->Arg(4000000)->Unit(benchmark::kMillisecond);

/// Sixteen potatoes taken at the feet of a player walking over the first mound, then put back.
void Take(benchmark::State& state) {
    const auto data = Tiled(static_cast<int32_t>(state.range(0)));
    PotatoPileStore store(data);
    store.Build();
    std::vector<Vec3> feet;
    for (int i = 0; i < 64; ++i) {
        const float angle = static_cast<float>(i) * 0.7f, reach = 0.1f + 0.8f * static_cast<float>(i % 16) / 16;
        const Vec2 at = MoundShape::Center + Vec2(std::cos(angle), std::sin(angle)) * reach * MoundShape::Radius;
        feet.emplace_back(at.x, MoundShape::Height(at.x, at.y), at.y);
    }
    std::vector<PileInstance> taken;
    const auto takeAndPutBack = [&](const Vec3& at) {
        taken.clear();
        store.TakeNearest(at, 0.9f, 16, taken, false);
        for (const PileInstance& instance : taken) store.RollbackTake(instance);
    };
    size_t step = 0;
    for (auto _ : state) takeAndPutBack(feet[step++ % feet.size()]);
    // One more round of the feet after the timing labels what each take found. A put-back leaves a cell's
    // records in another order, and a take lists them as found, so the label folds each take's records in
    // the order of their indices: it then does not depend on how many takes were timed before it.
    uint64_t hash = 14695981039346656037ull;
    std::vector<int32_t> records;
    for (const Vec3& at : feet) {
        takeAndPutBack(at);
        records.clear();
        for (const PileInstance& instance : taken) records.push_back(instance.bakedIndexPlusOne);
        std::sort(records.begin(), records.end());
        for (int32_t record : records) hash = Mix(hash, static_cast<uint64_t>(record));
    }
    state.SetLabel(fmt::format("hash {:x}", hash));
}
BENCHMARK(Take)->Name("Pile/Take")->Arg(60000)->Arg(4000000)->Unit(benchmark::kMicrosecond);

/// Frames of the pile over the camp's yard at 1280 × 720 at the lowest quality, from the yard's door, the
/// pile's foot and its top, as a player sees it: the same view frame after frame, so that the kept shadow
/// map stays kept. Frame/Draw/Pile in the camp's benchmarks is the whole game seen from the scene's pile view.
/// With MARVOLK_SCREENSHOTS set to a folder, each view's last frame is written there as pile_NAME.png.
void DrawPile(benchmark::State& state, size_t viewIndex) {
    auto window = OpenOffscreenWindow(state);
    if (!window) return;
    Renderer renderer(std::make_unique<GlRenderDevice>());
    renderer.SetQuality(QualityLevel::Levels().front());
    RenderTestScene::Dusk(renderer.Environment());
    PileTestScene scene;
    const PileTestScene::View& view = scene.views.at(viewIndex);
    DrawList list;
    int drawn = 0;
    const auto frame = [&] {
        drawn = scene.Fill(view.camera, window->DrawableSize(), list);
        renderer.BeginFrame(window->DrawableSize());
        renderer.DrawView(view.camera, list, scene.yard.lights);
        renderer.EndFrame();
        window->Swap();
    };
    // The first frames build the cells' visible lists, upload the meshes and draw the kept shadow map.
    for (int i = 0; i < 3; ++i) frame();
    const double before = ProcessSeconds();
    for (auto _ : state) frame();
    state.counters["all_threads_ms"] = (ProcessSeconds() - before) * 1000 / static_cast<double>(state.iterations());
    state.counters["potatoes"] = drawn;
    state.counters["triangles"] = static_cast<double>(renderer.LastFrame().triangles);
    state.counters["draws"] = renderer.LastFrame().drawCalls;
    state.SetLabel(view.name);
    if (const char* folder = std::getenv("MARVOLK_SCREENSHOTS"))
        Screenshot::WritePng(std::string(folder) + "/pile_" + view.name + ".png", renderer.ReadFrame());
}
BENCHMARK_CAPTURE(DrawPile, Door, 0)->Name("Frame/Draw/Pile/Door")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawPile, Foot, 1)->Name("Frame/Draw/Pile/Foot")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawPile, Top, 2)->Name("Frame/Draw/Pile/Top")->Unit(benchmark::kMillisecond);
}  // namespace
