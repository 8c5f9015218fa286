// The player's road through the real program in a 1280 × 720 window drawn by the software rasteriser:
// from launch to the drawn main menu, then from the menu's "new shift" on Normal to a playable shift
// under the lifted cover. Counters: seconds of each leg and the resident memory once the shift plays.
#include "app/game.h"
#include "engine/core/app_paths.h"
#include "engine/core/file_system.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/host/engine.h"
#include "engine/scene/world.h"
#include "frame/shift_loading_overlay.h"
#include "presentation/menus/main_menu_controller.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
// The resident set size of this process in megabytes. Linux reports the figure in kB, so a line
// reading "VmRSS: 204800 kB" gives 200; where the file cannot be opened or has no such line the
// result is 0.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The first six characters are the label; stod skips the blanks after it and stops at the
        // unit.
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void MenuRoad(benchmark::State& state) {
    Window::PrepareProcess();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "marvolk_bench_menu";
    AppPaths::SetDataFolder(data);
    Preferences::OpenMain(FileSystem::Disk(), data);
    ApplicationOptions options;
    options.window.size = {1280, 720};
    options.window.fullscreen = false;
    double launch = 0, toShift = 0, resident = 0;
    for (auto _ : state) {
        const double started = Time::RealNow();
        // Application, World and Engine are built anew in each iteration, so every run pays the
        // full launch. They are destroyed in reverse order, the engine before the world and
        // application it was given, and after the times are taken.
        Application application(options);
        std::string failure;
        if (!application.Open(failure)) {
            state.SkipWithError(failure.c_str());
            return;
        }
        World world;
        Engine engine(world, &application, HostProfile::Desktop, false);
        if (!Game::Start(world, {"MainMenu"})) {
            state.SkipWithError("the main menu did not load");
            return;
        }
        world.RunFrame();
        // The swap belongs to the first leg: the menu counts as shown once its frame has been
        // presented.
        application.GetWindow()->Swap();
        const double menuShown = Time::RealNow();
        MainMenuController* menu = world.Find<MainMenuController>();
        if (!menu) {
            state.SkipWithError("the menu scene has no menu");
            return;
        }
        menu->BeginShift();
        menu->PickDifficulty(0);
        // Both conditions must clear: the menu scene gone and the overlay no longer blocking. The
        // limit of 2000 frames keeps a load that never finishes from hanging the run.
        for (int frame = 0; frame < 2000 && (world.FindScene("MainMenu") || ShiftLoadingOverlay::BlocksGameplay);
             ++frame) {
            world.RunFrame();
            application.GetWindow()->Swap();
        }
        const double playable = Time::RealNow();
        launch += menuShown - started;
        toShift += playable - menuShown;
        // Overwritten by each run, so the counter shows the last one, while the two legs are
        // summed and averaged.
        resident = ResidentMegabytes();
        state.SetIterationTime(playable - started);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["launch_s"] = launch / runs;
    state.counters["to_shift_s"] = toShift / runs;
    state.counters["resident_MB"] = resident;
}

// With manual time the reported figure is the one handed to SetIterationTime, both legs together.
BENCHMARK(MenuRoad)->Name("Menu/LaunchToShift")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}  // namespace
