// A hidden 1280 × 720 window for the benchmarks that draw; without one the benchmark is skipped with the
// reason.
#pragma once

#include "engine/host/window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

inline std::unique_ptr<Window> OpenOffscreenWindow(benchmark::State& state) {
    Window::PrepareProcess();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string failure;
    std::unique_ptr<Window> window = Window::Open({"bench", {1280, 720}}, failure);
    if (!window) state.SkipWithError(failure.c_str());
    return window;
}
