// What a settings slider costs while it is dragged: the settings service's live preview of a record whose
// brightness changes every step, in the headless game. It must fit far inside a frame and touch no
// file. The hash is the inverse gamma last given to the screen, so a change of the curve shows.
#include "app/game.h"
#include "engine/core/file_system.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_box.h"
#include "persistence/settings/screen_gamma.h"
#include "persistence/settings/settings_menu.h"
#include "persistence/settings/settings_service.h"
#include "support/allocation_counter.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {
void SettingsSliderDrag(benchmark::State& state) {
    double now = 0;
    Time::Reset();
    Time::SetRealClock([&] { return now; });
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "marvolk_bench_settings";
    std::filesystem::remove_all(data);
    Preferences::OpenMain(FileSystem::Disk(), data);
    World world;
    Engine engine(world, nullptr, HostProfile::Phone, true);
    if (!Game::Start(world, {"Floor"}) || !SettingsService::Instance()) {
        state.SkipWithError("the game did not start with its settings service");
        return;
    }
    SettingsService& service = *SettingsService::Instance();
    GameSettings pending = service.Current();
    int step = 0;
    const auto written = [] {
        std::error_code none;
        return std::filesystem::last_write_time(Preferences::Main().FilePath(), none);
    };
    const auto writtenBefore = written();
    const uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state) {
        pending.Gamma = 0.5f + float(++step % 131) * 0.01f;
        service.Apply(pending, false);
    }
    state.counters["allocations/step"] =
        benchmark::Counter(double(AllocationCounter::Count() - allocationsBefore) / double(step));
    state.counters["file writes"] = written() == writtenBefore ? 0 : 1;
    state.SetLabel("hash " + std::to_string(ScreenGamma::InverseGamma(pending.Gamma)));
    ScreenGamma::SetValue(1);
}

/// A whole frame of the game with the settings menu open while its brightness slider is dragged: the
/// slider, the pending record, the preview, the value label and the phone block. The hash is the gamma
/// the menu last previewed.
void SettingsMenuDrag(benchmark::State& state) {
    double now = 0;
    Time::Reset();
    Time::SetRealClock([&] { return now; });
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "marvolk_bench_settings_menu";
    std::filesystem::remove_all(data);
    Preferences::OpenMain(FileSystem::Disk(), data);
    World world;
    Engine engine(world, nullptr, HostProfile::Phone, true);
    std::string error;
    const AssetRef<Template> made = Templates::Load("settings/settings_menu", error);
    if (!Game::Start(world, {"Floor"}) || !made) {
        state.SkipWithError("the game or the menu did not start");
        return;
    }
    SceneObject& canvas = world.CreateObject("Menu canvas");
    canvas.AddComponent<UiBox>();
    canvas.AddComponent<Canvas>();
    SettingsMenu* menu = Templates::Instantiate(*made, &canvas)->GetComponent<SettingsMenu>();
    world.RunFrame();
    menu->Open();
    Slider* brightness = canvas.Find("Settings/Sheet/Rows/Content/Brightness/Slider")->GetComponent<Slider>();
    int step = 0;
    const bool storedBefore = std::filesystem::exists(Preferences::Main().FilePath());
    for (auto _ : state) {
        brightness->SetValue(0.5f + float(++step % 131) * 0.01f);
        now += 1.0 / 30;
        world.RunFrame();
    }
    state.counters["file writes"] = std::filesystem::exists(Preferences::Main().FilePath()) == storedBefore ? 0 : 1;
    state.SetLabel("hash " + std::to_string(menu->Pending().Gamma));
    menu->DiscardAndClose();
    ScreenGamma::SetValue(1);
}
}  // namespace

BENCHMARK(SettingsSliderDrag)->Name("Settings/SliderDrag");
BENCHMARK(SettingsMenuDrag)->Name("Settings/MenuDrag")->Unit(benchmark::kMicrosecond);
