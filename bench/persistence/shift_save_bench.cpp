// Saving and restoring a whole shift in the gameplay scene, headless: the full pile with 120 potatoes
// taken out of it and lying loose, ten of them carved. `Save/Write` is the save manager's save with no
// new cut since the last one; `Save/PlainWrite` writes and syncs the same file's bytes and the
// preferences, so the difference is what capturing, checking and encoding cost. `Save/Restore` reads
// the slot, admits it and rebuilds the shift in the running scene.
#include "app/game.h"
#include "carving/carving_fixture.h"
#include "carving/voxel_potato.h"
#include "engine/core/app_paths.h"
#include "engine/core/preferences.h"
#include "engine/host/engine.h"
#include "engine/scene/world.h"
#include "frame/game_session.h"
#include "persistence/saves/save_game_io.h"
#include "persistence/saves/save_manager.h"
#include "persistence/saves/shift_restore.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

// Plays a headless game into a state worth saving, and offers it to the three benchmarks below,
// each of which makes its own. The constructor starts the scene, waits for carving, takes potatoes
// out of the pile, cuts some and ends with a first save. That save creates the slot file which the
// plain write copies and the restore reads. Ready() reports whether it all worked and must be
// checked before the other members are used, because they dereference the scene's objects and
// managers.
class BusyShift {
public:
    BusyShift() {
        // Saves and preferences are pointed at the temporary folder before the world exists, so
        // that the game started below uses that folder.
        AppPaths::SetDataFolder(_folder.Path());
        Preferences::OpenMain(FileSystem::Disk(), _folder.Path());
        _world = std::make_unique<World>();
        _engine = std::make_unique<Engine>(*_world, nullptr, HostProfile::Desktop, true);
        GameSession::StartFresh = true;
        // Leaving here keeps _ready false and the scene pointers null.
        if (!Game::Start(*_world, {"Gameplay"})) return;
        Frames(3);
        _pile = _world->Find<PotatoPileRenderer>();
        _activator = _world->Find<PotatoPileActivator>();
        // Waits for the activator, but for 600 frames at the most, so a scene that never becomes
        // ready cannot hang the benchmark.
        for (int frame = 0; frame < 600 && !_activator->IsMobileCarveReady(); ++frame) Frames(1);
        TakePotatoes();
        // Gives the newly spawned potatoes 60 frames to settle before their state is saved.
        Frames(60);
        // A missing manager counts as a failed save. Later saves in Save/Write follow this one
        // without a new cut.
        _ready = SaveManager::Instance() && SaveManager::Instance()->TrySave();
    }
    ~BusyShift() {
        // The engine was built on a reference to the world, so it goes first. The data folder is
        // reset last, so anything written during shutdown still lands in the temporary folder.
        _engine.reset();
        _world.reset();
        AppPaths::SetDataFolder({});
    }

    bool Ready() const { return _ready; }
    SaveManager& Manager() const { return *SaveManager::Instance(); }
    FileSystem::Path SlotFile() const { return SaveManager::Slots().PathFor(0); }
    // A file that cannot be opened yields an empty buffer, not an error.
    Bytes SlotBytes() const {
        std::ifstream file(SlotFile(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(file), {});
    }
    // Collects borrowed pointers afresh on each call; they belong to the running scene and its
    // managers, so the result must not outlive this object.
    ShiftParts Parts() const {
        return {_pile,
                EconomyManager::Instance(),
                UpgradeManager::FindForScene(),
                PotatoTracker::Instance(),
                QuestManager::Instance(),
                _world->Find<Player>(),
                _activator,
                PeelToolLoadout::Instance(),
                &_world->ActiveScene(),
                Manager().sackPrefab.Get()};
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) _world->RunFrame();
    }

private:
    void TakePotatoes() {
        PotatoPileStore& store = _pile->Store();
        std::vector<PileInstance> taken;
        store.TakeNearest(store.Data()->Center(), 20, 120, taken, true);
        for (size_t index = 0; index < taken.size(); ++index) {
            // Lays the potatoes out in rows of 20, spaced 0.12 apart: index 45 is column 5, row 2,
            // at (2.6, 0.1, 1.24).
            const Vec3 at(2 + 0.12f * float(index % 20), 0.1f, 1 + 0.12f * float(index / 20));
            PotatoInstance* potato =
                _activator->SpawnLoaded(at, Quat(1, 0, 0, 0), taken[index].scale, true, true, taken[index].variant);
            // Every twelfth potato is cut, so 120 give ten carved ones, at indices 0, 12 up to
            // 108. A spawn that returned null is passed over.
            if (!potato || index % 12 != 0) continue;
            VoxelPotato& body = potato->EnsureCarveable();
            body.ApplyBrush(
                CarvingFixture::Stroke(body.Body(), Vec3(0, 0.2f, 0), Vec3(1, 0, 0), 0.02f, 0.012f, 0.003f));
        }
    }

    // Declared first and therefore destroyed last, after the destructor body has released the
    // engine and the world that use the folder.
    TempFolder _folder;
    std::unique_ptr<World> _world;
    std::unique_ptr<Engine> _engine;
    PotatoPileActivator* _activator = nullptr;
    PotatoPileRenderer* _pile = nullptr;
    bool _ready = false;
};

void Write(benchmark::State& state) {
    BusyShift shift;
    if (!shift.Ready()) return state.SkipWithError("the busy shift could not be saved");
    for (auto _ : state) {
        if (!shift.Manager().TrySave()) {
            state.SkipWithError(shift.Manager().SaveProblemText().c_str());
            break;
        }
    }
    // The counters come from the file read back after the timing, so they describe what reached
    // the disk. An unreadable file reports zero potatoes and a zero hash.
    const Result<SaveSnapshot> saved = SaveGameIO::TryRead(FileSystem::Disk(), shift.SlotFile());
    state.counters["fileBytes"] = double(shift.SlotBytes().size());
    state.counters["potatoes"] = saved.Ok() ? double(saved.Value().potatoes.size()) : 0;
    state.counters["hash"] = saved.Ok() ? double(saved.Value().expectedTotal) : 0;
}
BENCHMARK(Write)->Name("Save/Write")->Unit(benchmark::kMillisecond);

void PlainWrite(benchmark::State& state) {
    BusyShift shift;
    if (!shift.Ready()) return state.SkipWithError("the busy shift could not be saved");
    const Bytes bytes = shift.SlotBytes();
    // A separate file beside the slot leaves the slot itself untouched while sharing its folder.
    const FileSystem::Path file = shift.SlotFile().string() + ".plain";
    int64_t round = 0;
    for (auto _ : state) {
        if (!FileSystem::Disk().Write(file, bytes).Ok()) {
            state.SkipWithError("write failed");
            break;
        }
        // The value changes every round, so each preferences save has something new to store.
        Preferences::Main().SetString("Bench.Round", std::to_string(++round));
        Preferences::Main().Save();
    }
    state.counters["fileBytes"] = double(bytes.size());
}
BENCHMARK(PlainWrite)->Name("Save/PlainWrite")->Unit(benchmark::kMillisecond);

void Restore(benchmark::State& state) {
    BusyShift shift;
    if (!shift.Ready()) return state.SkipWithError("the busy shift could not be saved");
    SaveSlots slots = SaveManager::Slots();
    int32_t potatoes = 0;
    for (auto _ : state) {
        // Reading and admitting the slot is inside the timed part, and happens again for each
        // iteration.
        std::optional<SaveSnapshot> snapshot = ShiftRestore::ReadSupported(slots, FileSystem::Disk(), 0, shift.Parts());
        ShiftSession session;
        if (!snapshot || !ShiftRestore::Restore(*snapshot, shift.Parts(), session).Ok()) {
            state.SkipWithError("the restore failed");
            break;
        }
        potatoes = int32_t(snapshot ? snapshot->potatoes.size() : 0);
        state.PauseTiming();
        // One untimed frame lets the scene run on the restored shift before the next restore
        // replaces it.
        shift.Frames(1);
        state.ResumeTiming();
    }
    state.counters["potatoes"] = potatoes;
}
BENCHMARK(Restore)->Name("Save/Restore")->Unit(benchmark::kMillisecond);

}  // namespace
