// Whole frames of the camp as the game draws them: the Gameplay scene in a 1280 × 720 window through
// OpenGL ES at the lowest quality level, seen from each of the scene's named views. With
// MARVOLK_SCREENSHOTS set to a folder, each view's last frame is written there as camp_NAME.png.
#include "app/game.h"
#include "carving/potato_carve_state.h"
#include "engine/core/app_paths.h"
#include "engine/core/file_system.h"
#include "engine/core/preferences.h"
#include "engine/host/application.h"
#include "engine/host/engine.h"
#include "engine/input/mouse.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "frame/input/player_input_reader.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/peeling/workstation/workstation.h"

#include "support/process_time.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {
/// The game, started once for all views of a run.
struct Camp {
    std::unique_ptr<Application> application;
    std::unique_ptr<World> world;
    std::unique_ptr<Engine> engine;
    SceneObject* eye = nullptr;
    std::string failure;

    Camp() {
        Window::PrepareProcess();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const std::filesystem::path data = std::filesystem::temp_directory_path() / "marvolk_bench_camp";
        AppPaths::SetDataFolder(data);
        Preferences::OpenMain(FileSystem::Disk(), data);
        ApplicationOptions options;
        options.window.size = {1280, 720};
        options.window.fullscreen = false;
        application = std::make_unique<Application>(options);
        if (!application->Open(failure)) return;
        world = std::make_unique<World>();
        engine = std::make_unique<Engine>(*world, application.get(), HostProfile::Desktop, false);
        engine->Drawing().GetRenderer().SetQuality(QualityLevel::Levels().front());
        if (!Game::Start(*world, {"Gameplay"})) {
            failure = "the Gameplay scene did not load";
            return;
        }
        world->RunFrame();
        // The player's camera when it has one, else a camera of the bench's own.
        if (Camera* main = Camera::Main()) {
            eye = &main->Owner();
        } else {
            eye = &world->CreateObject("Bench eye");
            eye->SetTag("MainCamera");
            eye->AddComponent<Camera>().fieldOfView = 62;
        }
    }

    static Camp& Get() {
        static Camp camp;
        return camp;
    }

    void Frame() {
        world->RunFrame();
        application->GetWindow()->Swap();
    }
};

/// One view at one quality level (an index into the levels; the lowest is the first).
void CampView(benchmark::State& state, const char* view, size_t quality) {
    Camp& camp = Camp::Get();
    SceneObject* marker =
        camp.failure.empty() ? camp.world->ActiveScene().Find(std::string("Views/View ") + view) : nullptr;
    if (!marker) {
        state.SkipWithError(camp.failure.empty() ? "the view is not in the scene" : camp.failure.c_str());
        return;
    }
    camp.eye->SetPosition(marker->Position());
    camp.eye->SetRotation(marker->Rotation());
    Renderer& renderer = camp.engine->Drawing().GetRenderer();
    renderer.SetQuality(QualityLevel::Levels().at(quality));
    for (int i = 0; i < 20; ++i) camp.Frame();
    const double before = ProcessSeconds();
    for (auto _ : state) camp.Frame();
    state.counters["all_threads_ms"] = (ProcessSeconds() - before) * 1000 / static_cast<double>(state.iterations());
    state.counters["triangles"] = static_cast<double>(renderer.LastFrame().triangles);
    state.counters["draws"] = renderer.LastFrame().drawCalls;
    if (const char* folder = std::getenv("MARVOLK_SCREENSHOTS")) {
        const std::string level = quality ? "_" + renderer.Quality().name : "";
        Screenshot::WritePng(std::string(folder) + "/camp_" + view + level + ".png", renderer.ReadFrame());
    }
    renderer.SetQuality(QualityLevel::Levels().front());
}

/// Fills the bench's raw box and starts a session there; the potato in hand, or null.
PotatoInstance* StartPeeling(Camp& camp) {
    std::string error;
    const AssetRef<Template> potato = Templates::Load("potatoes/potato", error);
    SceneObject* box = camp.world->ActiveScene().Find("Hall/Raw box");
    Workstation* bench = box ? box->GetComponent<Workstation>() : nullptr;
    PeelSession* session = camp.world->Find<PeelSession>();
    if (!potato || !bench || !session) return nullptr;
    for (int i = 0; i < 6; ++i) {
        Templates::Instantiate(*potato, bench->PourAnchor() + Vec3(0.1f * float(i % 3) - 0.1f, 0.1f, 0.0f),
                               Math::Euler(0, float(50 * i), 90));
        camp.Frame();
    }
    for (int i = 0; i < 90; ++i) camp.Frame();
    return session->BeginAtStation(*bench) ? session->Current() : nullptr;
}

/// The peel view at the bench at 1280 × 720 while the blade cuts every frame. With MARVOLK_SCREENSHOTS
/// set, close pictures of the potato uncut, half peeled and clean are written there too.
void PeelingView(benchmark::State& state) {
    Camp& camp = Camp::Get();
    PeelSession* session = camp.failure.empty() ? camp.world->Find<PeelSession>() : nullptr;
    PotatoInstance* held =
        !camp.failure.empty() ? nullptr : (session && session->IsActive() ? session->Current() : StartPeeling(camp));
    if (!held) return state.SkipWithError(camp.failure.empty() ? "no peel session at the bench" : camp.failure.c_str());
    const char* folder = std::getenv("MARVOLK_SCREENSHOTS");
    Renderer& renderer = camp.engine->Drawing().GetRenderer();
    const auto shot = [&](const char* name) {
        if (folder) Screenshot::WritePng(std::string(folder) + "/peel_" + name + ".png", renderer.ReadFrame());
    };
    for (int i = 0; i < 10; ++i) camp.Frame();
    shot("uncut");
    InputSystem& input = camp.engine->Input();
    const DeviceId mouse = input.FindDevice("Mouse")->Id();
    const float mouseSensitivity = camp.world->Find<PlayerInputReader>()->mouseSensitivity;
    const float pixels = 1 / (mouseSensitivity * session->aimSensitivity);
    // A player who sweeps a face line by line with the blade, lifting it between lines, then turns the
    // potato to the next face with the right button.
    constexpr int LineFrames = 25, Lines = 9, FaceFrames = Lines * LineFrames + 6;
    const float turnPixels = 1 / (mouseSensitivity * session->rotateSensitivity);
    int frame = 0;
    Vec2 aim{0, 0};
    const auto move = [&](Vec2 to) {
        input.Queue(mouse, Mouse::DeltaEvent((to - aim) * pixels));
        aim = to;
    };
    const auto cutFrame = [&] {
        const int face = frame / FaceFrames, f = frame++ % FaceFrames;
        if (f < Lines * LineFrames) {
            const int step = f % LineFrames;
            const float y = -0.12f + 0.03f * float(f / LineFrames);
            if (step == 0) move({-0.13f, y});
            if (step >= 1 && step <= 22) {
                input.Queue(mouse, Mouse::ButtonEvent(MouseButton::Left, true));
                move({aim.x + 0.012f, y});
            }
            if (step == 23) input.Queue(mouse, Mouse::ButtonEvent(MouseButton::Left, false));
        } else {
            const int t = f - Lines * LineFrames;
            const Vec2 turn = face % 4 == 3 ? Vec2(13, 67) : Vec2(61, 9 + 11 * float(face % 5));
            if (t == 0) {
                move({0, 0});
                input.Queue(mouse, Mouse::ButtonEvent(MouseButton::Right, true));
            }
            if (t >= 1 && t <= 4) input.Queue(mouse, Mouse::DeltaEvent(turn / 4.0f * turnPixels));
            if (t == 5) input.Queue(mouse, Mouse::ButtonEvent(MouseButton::Right, false));
        }
        camp.Frame();
    };
    const auto peeled = [&] { return held->Carve() ? held->Carve()->PeeledFraction() : 0.0f; };
    while (folder && peeled() < 0.5f && frame < 2000) cutFrame();
    shot("half");
    // The frame that counts it still draws it in hand; the next one tosses it.
    while (folder && !held->PeelCounted() && frame < 4000) cutFrame();
    shot("clean");
    for (auto _ : state) cutFrame();
    state.counters["triangles"] = static_cast<double>(renderer.LastFrame().triangles);
    state.counters["draws"] = renderer.LastFrame().drawCalls;
}

BENCHMARK(PeelingView)->Name("Frame/Draw/Peeling")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, Office, "Office", 0)->Name("Frame/Draw/Office")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, Yard, "Yard", 0)->Name("Frame/Draw/Yard")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, Hall, "Hall", 0)->Name("Frame/Draw/Hall")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, Basin, "Basin", 0)->Name("Frame/Draw/Basin")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, Booth, "Booth", 0)->Name("Frame/Draw/Booth")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, Pile, "Pile", 0)->Name("Frame/Draw/Pile")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, Dusk, "Dusk", 0)->Name("Frame/Draw/Dusk")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, Notices, "Notices", 0)->Name("Frame/Draw/Notices")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, Bench, "Bench", 0)->Name("Frame/Draw/Bench")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, Hatch, "Hatch", 0)->Name("Frame/Draw/Hatch")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, Channel, "Channel", 0)->Name("Frame/Draw/Channel")->Unit(benchmark::kMillisecond);
// The same views at the two higher levels, for the record.
BENCHMARK_CAPTURE(CampView, OfficeLow, "Office", 1)->Name("Frame/Draw/Office/Low")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, YardLow, "Yard", 1)->Name("Frame/Draw/Yard/Low")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, HallLow, "Hall", 1)->Name("Frame/Draw/Hall/Low")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, PileLow, "Pile", 1)->Name("Frame/Draw/Pile/Low")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, OfficeMid, "Office", 2)->Name("Frame/Draw/Office/Mid")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, YardMid, "Yard", 2)->Name("Frame/Draw/Yard/Mid")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, HallMid, "Hall", 2)->Name("Frame/Draw/Hall/Mid")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CampView, PileMid, "Pile", 2)->Name("Frame/Draw/Pile/Mid")->Unit(benchmark::kMillisecond);
}  // namespace
