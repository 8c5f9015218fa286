// A whole headless frame of the shift with one physics step, the player standing on the open pile's
// flank with the activator's 120 live potatoes around them. Counters: the live potatoes, and a hash of
// their poses, so that a speed-up that changes what happens shows.
#include "app/game.h"
#include "engine/core/app_paths.h"
#include "engine/core/file_system.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "frame/player/player.h"
#include "frame/player/player_move.h"
#include "potatoes/pile/potato_pile_activator.h"
#include "progression/quests/quest_manager.h"
#include "shared/mound_shape.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>

namespace {
uint64_t Mix(uint64_t hash, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (hash ^ bits) * 1099511628211ull;
}

void Simulate(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "marvolk_bench_simulate";
    AppPaths::SetDataFolder(data);
    Preferences::OpenMain(FileSystem::Disk(), data);
    double now = 0;
    Time::Reset();
    Time::SetRealClock([&] { return now; });
    SceneLoader::Reset();
    {
        World world;
        Engine engine(world, nullptr, HostProfile::Desktop, true);
        if (!Game::Start(world, {"Gameplay"})) {
            state.SkipWithError("the Gameplay scene did not load");
            return;
        }
        const auto frame = [&] {
            now += Time::FixedDelta;  // One physics step a frame.
            world.RunFrame();
        };
        PotatoPileActivator* activator = world.Find<PotatoPileActivator>();
        Player* player = world.Find<Player>();
        for (int i = 0; i < 20; ++i) frame();
        // The pile open, as once the warm-up page is done: potatoes come and go about the player.
        if (QuestManager* quests = QuestManager::Instance())
            while (!quests->IsCompleted(QuestId::WarmUp)) quests->CompletePage();
        const Vec2 flank = MoundShape::Center - Vec2(0, MoundShape::Radius * 0.5f);
        player->Move().Warp({flank.x, MoundShape::Height(flank.x, flank.y) + 0.1f, flank.y});
        for (int i = 0; i < 150; ++i) frame();
        for (auto _ : state) frame();
        uint64_t hash = 14695981039346656037ull;
        for (const Ref<PotatoInstance>& potato : activator->Active()) {
            const Vec3 p = potato->Owner().Position();
            hash = Mix(Mix(Mix(hash, p.x), p.y), p.z);
        }
        state.counters["live"] = activator->ActiveCount();
        state.counters["hash"] = static_cast<double>(hash % 1000000);
    }
    SceneLoader::Reset();
    Time::SetRealClock(nullptr);
    Time::Reset();
    AppPaths::SetDataFolder({});
}
}  // namespace

BENCHMARK(Simulate)->Name("Frame/Simulate")->Unit(benchmark::kMillisecond)->Iterations(300);
