#include "support/game_fixture.h"

#include "engine/core/app_paths.h"
#include "engine/core/file_system.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_loader.h"
#include "presentation/hud/shift_journal_link.h"

using namespace std::chrono_literals;

GameTest::GameTest(HostProfile profile) {
    AppPaths::SetDataFolder(dataFolder.Path());
    Preferences::OpenMain(FileSystem::Disk(), dataFolder.Path());
    Time::Reset();
    Time::SetRealClock([this] { return _now; });
    Random::Seed(RandomSeed);
    SceneLoader::Reset();
    // The game sets the touch layer's link to the shift when it starts; setting it here too begins every test
    // with the game's link, after a test that put one of its own in place and in a test that never starts it.
    ShiftJournalLink::Install();
    _world = std::make_unique<World>();
    _engine = std::make_unique<Engine>(*_world, nullptr, profile, true);
}

GameTest::~GameTest() {
    _engine.reset();
    _world.reset();
    SceneLoader::Reset();
    Time::SetRealClock(nullptr);
    Time::Reset();
    AppPaths::SetDataFolder({});
}

void GameTest::StartGame(const std::string& scene) {
    ASSERT_TRUE(Game::Start(*_world, {scene})) << "the scene " << scene << " did not load";
    RunFrames(1, 0);
}

void GameTest::RunFrames(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        _now += frameSeconds;
        _world->RunFrame();
    }
}

void GameTest::RunFor(std::chrono::duration<double> time, double frameSeconds) {
    const double end = _now + time.count();
    while (_now + 1e-9 < end) RunFrames(1, frameSeconds);
}

bool GameTest::RunUntil(const std::function<bool()>& condition, std::chrono::duration<double> limit) {
    const double end = _now + limit.count();
    while (!condition()) {
        if (_now >= end) return false;
        RunFrames(1);
    }
    return true;
}

SceneObject* GameTest::FindObject(std::string_view path) {
    if (SceneObject* found = _world->ActiveScene().Find(path)) return found;
    return _world->KeptScene().Find(path);
}
