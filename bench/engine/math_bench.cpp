/*
 * Times Math::Euler on an angle that changes with every call.
 */
#include "engine/core/math.h"

#include <benchmark/benchmark.h>

static void MathEuler(benchmark::State& state) {
    float angle = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Math::Euler(angle += 0.1f, 20, 30));
}
BENCHMARK(MathEuler)->Name("Math/Euler");
