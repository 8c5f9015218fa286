/*
 * Measures a world of 10,000 objects in two ways: running a whole frame, and finding the one
 * component of a given type. Both benchmarks do some untimed work first, then read the allocation
 * counter before and after the timed loop and report the difference per iteration. The frame
 * benchmark also drives the engine's clock by hand, which makes its label repeatable.
 */
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "support/allocation_counter.h"

#include <benchmark/benchmark.h>

namespace {
class Spinner : public Component {
public:
    AUTHORED(Spinner)
    float angle = 0;

private:
    void Frame() override {
        // Degrees at 90 per second: a delta of 1/60 s adds 1.5.
        angle += 90 * Time::Delta();
        Owner().SetLocalRotation(Math::Euler(0, angle));
    }
};

// It overrides no frame hook, so it stands for objects that are present but have nothing to run.
class Inert : public Component {
    AUTHORED(Inert)
};

/// 10,000 objects, one in ten with a frame hook; every object has a component.
void SceneFrame(benchmark::State& state) {
    double now = 0;
    Time::Reset();
    Time::SetRealClock([&] { return now; });
    {
        World world;
        for (int i = 0; i < 10000; ++i) {
            SceneObject& object = world.CreateObject("Object");
            if (i % 10 == 0) {
                object.AddComponent<Spinner>();
            } else {
                object.AddComponent<Inert>();
            }
        }
        // Start-up work and first allocations fall in these frames, outside the count. They turn
        // the spinners too, hence the 3 added to the divisor of the label.
        for (int i = 0; i < 3; ++i) {
            now += 1.0 / 60;
            world.RunFrame();
        }
        const uint64_t allocationsBefore = AllocationCounter::Count();
        for (auto _ : state) {
            now += 1.0 / 60;
            world.RunFrame();
        }
        state.counters["allocationsPerFrame"] = benchmark::Counter(
            static_cast<double>(AllocationCounter::Count() - allocationsBefore), benchmark::Counter::kAvgIterations);
        // The turn of every spinner per frame: the same whatever the number of iterations.
        double sum = 0;
        for (Spinner* spinner : world.FindAll<Spinner>()) sum += spinner->angle;
        state.SetLabel(fmt::format("hash {:.4f}", sum / static_cast<double>(state.iterations() + 3)));
    }
    // The installed clock reads the local variable by reference, so it must be removed before this
    // function returns.
    Time::SetRealClock(nullptr);
}

/// Finding the one spinner among 10,000 objects of many types, as components do when they start.
void SceneFind(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) world.CreateObject("Object").AddComponent<Inert>();
    world.CreateObject("Spinner").AddComponent<Spinner>();
    // One find before the count keeps anything set up by the first lookup out of the figure.
    benchmark::DoNotOptimize(world.Find<Spinner>());
    const uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state) benchmark::DoNotOptimize(world.Find<Spinner>());
    state.counters["allocationsPerFind"] = benchmark::Counter(
        static_cast<double>(AllocationCounter::Count() - allocationsBefore), benchmark::Counter::kAvgIterations);
}
}  // namespace

BENCHMARK(SceneFind)->Name("Scene/Find")->Unit(benchmark::kNanosecond);
BENCHMARK(SceneFrame)->Name("Scene/Frame")->Unit(benchmark::kMicrosecond);
