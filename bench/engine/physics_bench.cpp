#include "engine/physics/physics_scenes.h"

#include <benchmark/benchmark.h>

using namespace PhysicsScenes;

namespace {
constexpr int HeapSize = 120;

constexpr int SettleSteps = 50;  ///< One second of falling before the timed steps.
constexpr int TimedSteps = 50;   ///< The second after, while the heap is piled up and awake.

/// Where one heap lies after the settling and the timed steps, in a world of its own.
uint64_t SettledHash(bool hulls) {
    PhysicsWorld world;
    AddRoom(world, 1, 2);
    const std::vector<BodyId> potatoes = DropHeap(world, HeapSize, 7, hulls);
    for (int step = 0; step < SettleSteps + TimedSteps; ++step) world.Step();
    return PositionsHash(world, potatoes);
}

/// One 0.02 s step of a heap of potatoes piled up in a room and still settling: with capsules, the
/// potatoes' rest colliders, or with hulls (argument 1).
void PhysicsHeap(benchmark::State& state) {
    PhysicsWorld world;
    AddRoom(world, 1, 2);
    const bool hulls = state.range(0) != 0;
    std::vector<BodyId> potatoes;
    int steps = TimedSteps;
    for (auto _ : state) {
        if (steps == TimedSteps) {
            state.PauseTiming();
            for (BodyId id : potatoes) world.RemoveBody(id);
            potatoes = DropHeap(world, HeapSize, 7, hulls);
            for (int step = 0; step < SettleSteps; ++step) world.Step();
            steps = 0;
            state.ResumeTiming();
        }
        world.Step();
        ++steps;
    }
    state.SetLabel(fmt::format("hash {:016x}", SettledHash(hulls)));
}

/// One step of the same heap once every potato sleeps.
void PhysicsHeapAsleep(benchmark::State& state) {
    PhysicsWorld world;
    AddRoom(world, 1, 2);
    const std::vector<BodyId> potatoes = DropHeap(world, HeapSize);
    const auto asleep = [&] {
        return std::all_of(potatoes.begin(), potatoes.end(), [&](BodyId id) { return world.Body(id)->IsAsleep(); });
    };
    for (int step = 0; step < 2000 && !asleep(); ++step) world.Step();
    if (!asleep()) state.SkipWithError("the heap did not fall asleep");
    for (auto _ : state) world.Step();
    state.SetLabel(fmt::format("hash {:016x}", PositionsHash(world, potatoes)));
}
}  // namespace

BENCHMARK(PhysicsHeap)->Name("Physics/Heap")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PhysicsHeapAsleep)->Name("Physics/HeapAsleep")->Unit(benchmark::kMicrosecond);
