// The peel session's own work in a frame, headless, on the Gameplay scene with potatoes in the bench's
// raw box. Peel/Frame is a frame of continuous cutting by mouse, sweeping the held potato line by line
// and turning it between faces (strokes, carving, remeshing, hull rebuilds and island counts included;
// finished potatoes are tossed and the next ones taken as they come). Peel/NextPotato takes the next
// potato from the box and makes its first cut, each in a frame of its own. Each reports its 99th
// percentile, of the whole frame and of the peel work in it; the hash is the peeled and wasted shares after the timed
// frames, so a change of what is cut shows.
#include "app/game.h"
#include "carving/potato_carve_state.h"
#include "engine/core/profiler.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/input/mouse.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "frame/input/player_input_reader.h"
#include "frame/player/player.h"
#include "frame/shift_loading_overlay.h"
#include "potatoes/peeling/knives/peel_knife_definition.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/peeling/workstation/workstation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {
struct PeelScene {
    double now = 0;
    World world;
    Engine engine{world, nullptr, HostProfile::Desktop, true};
    PeelSession* session = nullptr;
    Workstation* bench = nullptr;
    DeviceId mouse = 0;
    AssetRef<Template> potato;
    bool ready = false;

    PeelScene() {
        Time::Reset();
        Time::SetRealClock([this] { return now; });
        if (!Game::Start(world, {"Gameplay"})) return;
        for (int i = 0; i < 1200 && ShiftLoadingOverlay::BlocksGameplay; ++i) Frame();
        std::string error;
        potato = Templates::Load("potatoes/potato", error);
        session = world.Find<PeelSession>();
        SceneObject* box = world.ActiveScene().Find("Hall/Raw box");
        bench = box ? box->GetComponent<Workstation>() : nullptr;
        mouse = engine.Input().FindDevice("Mouse")->Id();
        ready = potato && session && bench;
    }
    ~PeelScene() { Time::SetRealClock(nullptr); }

    void Frame() {
        now += 1.0 / 60;
        world.RunFrame();
    }
    void Fill(int count) {
        for (int i = 0; i < count; ++i) {
            const Vec3 at = bench->PourAnchor() + Vec3(0.1f * float(i % 5) - 0.2f, 0.1f + 0.08f * float(i / 5), 0);
            Templates::Instantiate(*potato, at, Math::Euler(0, float(41 * i), 90));
            Frame();
        }
        for (int i = 0; i < 90; ++i) Frame();
    }
    /// A session at the bench with the first knife: another game in the process may hold the one loadout.
    bool Start() {
        std::string error;
        const auto knife = Assets::Load<PeelKnifeDefinition>("tuning/knives/kitchen_knife.json", error);
        if (!session->Tool() && knife && !knife->tiers.empty()) session->SetTool(&knife->tiers.front());
        return session->BeginAtStation(*bench);
    }
    /// One frame of a sweep: `frame` counts frames since the sweep began.
    void SweepFrame(int frame) {
        const int phase = frame % 40;
        const float pixels = 1 / (world.Find<PlayerInputReader>()->mouseSensitivity * session->aimSensitivity);
        if (phase == 0) engine.Input().Queue(mouse, Mouse::ButtonEvent(MouseButton::Left, true));
        if (phase < 24) engine.Input().Queue(mouse, Mouse::DeltaEvent({0.011f * pixels, 0}));
        if (phase == 24) engine.Input().Queue(mouse, Mouse::ButtonEvent(MouseButton::Left, false));
        if (phase == 25) {
            const float down = (frame / 40) % 8 == 7 ? -0.21f : 0.03f;
            engine.Input().Queue(mouse, Mouse::DeltaEvent(Vec2(-0.264f, down) * pixels));
        }
        if (phase == 26) engine.Input().Queue(mouse, Mouse::ButtonEvent(MouseButton::Right, true));
        if (phase > 26 && phase < 36) engine.Input().Queue(mouse, Mouse::DeltaEvent({40, 12}));
        if (phase == 36) engine.Input().Queue(mouse, Mouse::ButtonEvent(MouseButton::Right, false));
        Frame();
    }
    double Hash() const {
        const PotatoInstance* held = session->Current();
        const IPotatoCarveState* carve = held ? held->Carve() : nullptr;
        return carve ? double(carve->PeeledFraction()) + 10 * double(carve->WasteFraction()) : -1;
    }
};

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, size_t(share * double(samples.size())))];
}

/// Milliseconds of the session and of its potato's surface in the last frame.
double PeelWorkOfLastFrame() {
    int64_t nanoseconds = 0;
    for (const Profiler::Sample& sample : Profiler::Samples())
        if (std::string_view(sample.name) == "Peel.Session" || std::string_view(sample.name) == "Carve.Surface")
            nanoseconds += sample.frameNanoseconds;
    return double(nanoseconds) / 1e6;
}

double TimedFrame(const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void PeelFrame(benchmark::State& state) {
    PeelScene scene;
    if (!scene.ready) return state.SkipWithError("the gameplay scene has no bench or session");
    scene.Fill(30);
    if (!scene.Start()) return state.SkipWithError("no session started at the bench");
    std::vector<double> frames, peel;
    int frame = 0;
    for (auto _ : state) {
        const double ms = TimedFrame([&] { scene.SweepFrame(frame++); });
        Profiler::EndFrame();
        frames.push_back(ms);
        peel.push_back(PeelWorkOfLastFrame());
        state.SetIterationTime(ms / 1000);
    }
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["p50_ms"] = Percentile(frames, 0.5);
    state.counters["peel_p99_ms"] = Percentile(peel, 0.99);
    state.counters["peel_p50_ms"] = Percentile(peel, 0.5);
    state.counters["hash"] = scene.Hash();
}

void PeelNextPotato(benchmark::State& state) {
    PeelScene scene;
    if (!scene.ready) return state.SkipWithError("the gameplay scene has no bench or session");
    // Any cut finishes a potato, so that each iteration takes the next one and cuts it once.
    scene.session->SetCompleteThreshold(0.0001f);
    scene.Fill(30);
    if (!scene.Start()) return state.SkipWithError("no session started at the bench");
    std::vector<double> takes, cuts, takeWork, cutWork;
    int frame = 0;
    const auto timed = [&](double& ms, double& work) {
        ms = TimedFrame([&] { scene.SweepFrame(frame++ % 24); });
        Profiler::EndFrame();
        work = PeelWorkOfLastFrame();
    };
    for (auto _ : state) {
        if (scene.bench->CountRaw(scene.session->CompleteThreshold()) < 2) {
            state.PauseTiming();
            scene.Fill(10);
            state.ResumeTiming();
        }
        const PotatoInstance* before = scene.session->Current();
        double take = 0, cut = 0, takePeel = 0, cutPeel = 0;
        for (int guard = 0; scene.session->Current() == before && guard < 600; ++guard) timed(take, takePeel);
        const PotatoInstance* next = scene.session->Current();
        for (int guard = 0; next && !next->Carve()->HasBeenCut() && guard < 600; ++guard) timed(cut, cutPeel);
        takes.push_back(take);
        cuts.push_back(cut);
        takeWork.push_back(takePeel);
        cutWork.push_back(cutPeel);
        state.SetIterationTime((take + cut) / 1000);
    }
    state.counters["take_p99_ms"] = Percentile(takes, 0.99);
    state.counters["first_cut_p99_ms"] = Percentile(cuts, 0.99);
    state.counters["take_p50_ms"] = Percentile(takes, 0.5);
    state.counters["first_cut_p50_ms"] = Percentile(cuts, 0.5);
    state.counters["take_peel_p99_ms"] = Percentile(takeWork, 0.99);
    state.counters["first_cut_peel_p99_ms"] = Percentile(cutWork, 0.99);
    state.counters["hash"] = scene.Hash();
}
}  // namespace

BENCHMARK(PeelFrame)->Name("Peel/Frame")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PeelNextPotato)->Name("Peel/NextPotato")->UseManualTime()->Unit(benchmark::kMillisecond);
