// Carving on the first committed potato at 1.5 mm voxels and a 25 mm band, one thread. Each benchmark
// labels itself with a hash of its result, so that a speed-up that changes the answer shows.
#include "carving/carving_fixture.h"
#include "carving/mesh_voxelizer.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

template <typename T>
uint64_t Hash(const std::vector<T>& values, uint64_t hash = 1469598103934665603ull) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    for (size_t i = 0; i < values.size() * sizeof(T); ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

uint64_t Hash(const CarveMesh& mesh, uint64_t hash = 1469598103934665603ull) {
    return Hash(mesh.fleshIndices, Hash(mesh.skinIndices, Hash(mesh.normals, Hash(mesh.positions, hash))));
}

void Label(benchmark::State& state, uint64_t hash) { state.SetLabel(fmt::format("hash={:016x}", hash)); }

/// A body of the potato, uncut, with its own caches.
struct Potato {
    CarveCache cache;
    PotatoBody body{cache};
    std::shared_ptr<const SourceMesh> mesh = CarvingFixture::LoadPotato(0);
    Potato() { body.Initialize(mesh, 0.002f); }
};

/// A small nick somewhere new each time: the field changes, so the next readout cannot be kept.
void Nick(PotatoBody& body, int i) {
    const float angle = float(i) * 0.7f;
    body.ApplyBrush(CarvingFixture::Stroke(body,
                                           Vec3(std::cos(angle), 0.3f * std::sin(float(i)), std::sin(angle)) * 0.2f,
                                           Vec3(0, 1, 0), 0.004f, 0.004f, 0.001f));
}

/// The benchmark stroke: 20 mm across the top of the potato, half width 15 mm, 3.5 mm deep, the depth
/// limits a knife pass gives on fresh skin.
BrushOp TopStroke(const PotatoBody& body) {
    BrushOp op = CarvingFixture::Stroke(body, Vec3(0, 0.2f, 0), Vec3(1, 0, 0), 0.02f, 0.015f, 0.0035f);
    op.MaxDepthBelowOriginal = 1.5f * 0.0035f;
    op.GuardDepthBelowOriginal = 2 * body.SkinThickness();
    return op;
}

void CarveVoxelize(benchmark::State& state) {
    const auto mesh = CarvingFixture::LoadPotato(0);
    SdfField field = SdfField::Create(mesh->Bounds(), 0.0015f, 128, 0.025f);
    std::vector<uint32_t> normals(field.Values.size());
    for (auto _ : state) {
        MeshVoxelizer::Voxelize(*mesh, field, normals);
        benchmark::DoNotOptimize(field.Values.data());
    }
    Label(state, Hash(normals, Hash(field.Values)));
}
BENCHMARK(CarveVoxelize)->Name("Carve/Voxelize")->Unit(benchmark::kMillisecond);

void CarveMeshWhole(benchmark::State& state) {
    Potato potato;
    const PotatoBody& body = potato.body;
    const SurfaceInputs in{body.Current(), body.Original(), body.SkinSurfaceThreshold(),
                           potato.cache.GetOriginal(*potato.mesh, 0, 0.0015f, 128)->smoothNormals};
    VoxelChunkSet chunks;
    chunks.Initialize(body.Current());
    CarveMesh mesh;
    for (auto _ : state) {
        chunks.MarkAllDirty();
        chunks.RebuildDirty(in);
        chunks.ApplyToMesh(mesh);
    }
    Label(state, Hash(mesh));
}
BENCHMARK(CarveMeshWhole)->Name("Carve/MeshWhole")->Unit(benchmark::kMillisecond);

void CarveStroke(benchmark::State& state) {
    Potato fresh;
    const BrushOp op = TopStroke(fresh.body);
    uint64_t hash = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A body that has been cut once elsewhere, so that it owns its chunks like any cut potato.
        Potato potato;
        potato.body.ApplyBrush(
            CarvingFixture::Stroke(potato.body, Vec3(0, -0.2f, 0), Vec3(1, 0, 0), 0.005f, 0.004f, 0.001f));
        potato.body.LateFrame(0);
        state.ResumeTiming();
        potato.body.ApplyBrush(op);
        potato.body.LateFrame(1);
        const CarveMesh surface = potato.body.Surface();
        state.PauseTiming();
        hash = Hash(surface, Hash(potato.body.Current().Values));
        state.ResumeTiming();
    }
    Label(state, hash);
}
BENCHMARK(CarveStroke)->Name("Carve/Stroke")->Unit(benchmark::kMillisecond);

/// A potato's first cut, as a potato taken from the box makes it: the body borrows the birth of its mesh,
/// holds the birth hull, and the cut's frame remeshes, builds the potato's own hull and assembles the
/// surface that is drawn. The hash covers the drawn surface and the hull.
void CarveFirstCut(benchmark::State& state) {
    Potato first;
    const BrushOp op = TopStroke(first.body);
    uint64_t hash = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto potato = std::make_unique<PotatoBody>(first.cache);
        potato->Initialize(first.mesh, 0.002f);
        potato->AttachCollider(0);
        state.ResumeTiming();
        potato->ApplyBrush(op);
        potato->LateFrame(1);
        const CarveMesh surface = potato->Surface();
        state.PauseTiming();
        hash = Hash(surface, Hash(potato->ColliderHull()->points, Hash(potato->ColliderHull()->triangles)));
        potato.reset();
        state.ResumeTiming();
    }
    Label(state, hash);
}
BENCHMARK(CarveFirstCut)->Name("Carve/FirstCut")->Unit(benchmark::kMillisecond);

void CarveIslands(benchmark::State& state) {
    Potato potato;
    potato.body.ApplyBrush(TopStroke(potato.body));
    float area = 0;
    double now = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Nick(potato.body, int(now));
        now += 1;
        state.ResumeTiming();
        area = potato.body.LargestSkinIslandArea(now);
    }
    state.SetLabel(fmt::format("area={:.4f}", area));
}
BENCHMARK(CarveIslands)->Name("Carve/Islands")->Unit(benchmark::kMillisecond);

void CarveSnapshotting(benchmark::State& state) {
    Potato potato;
    potato.body.ApplyBrush(TopStroke(potato.body));
    uint64_t hash = 0;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Nick(potato.body, i++);
        state.ResumeTiming();
        const std::shared_ptr<CarveSnapshot> snapshot = potato.body.ExportSnapshot();
        snapshot->EnsureDeflated();
        hash = Hash(snapshot->Deflated);
    }
    Label(state, hash);
}
BENCHMARK(CarveSnapshotting)->Name("Carve/Snapshot")->Unit(benchmark::kMillisecond);

}  // namespace
