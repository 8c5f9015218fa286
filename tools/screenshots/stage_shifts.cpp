// Stages the shifts that the screenshots are taken in, as saves the real game loads from its main menu:
// marvolk_screenshots DATA_FOLDER writes slots 1 to 4 of that player's folder. Each is a fresh shift played
// on headless, with the pages done that open its place and the player standing where the picture looks
// from: the hall, the bench with potatoes in its raw box, the yard before the pile, and the booth.
#include "app/game.h"
#include "engine/core/app_paths.h"
#include "engine/core/file_system.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "frame/game_session.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "frame/shift_loading_overlay.h"
#include "persistence/saves/save_manager.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/workstation/workstation.h"
#include "potatoes/sacks/patato_sack.h"
#include "progression/letters/desk_document.h"
#include "progression/letters/letter_clipboard_page.h"
#include "progression/quests/quest_manager.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace {
/// Advances the game by `seconds` of frames at 60 a second on the supplied clock.
struct Clock {
    World& world;
    double now = 0;
    void Run(double seconds) {
        for (double end = now + seconds; now < end;) {
            now += 1.0 / 60;
            world.RunFrame();
        }
    }
};

/// A shift to stage: the last page done before it, where the player stands and what it looks at, and
/// anything more to arrange.
struct Stage {
    int32_t slot;
    const char* name;
    QuestId pagesThrough;
    Vec3 feet, lookAt;
    std::function<void(World&, Clock&)> arrange;
};

/// Tears the nearest sack and drops `count` of its potatoes into the bench's raw box.
void FillRawBox(World& world, Clock& clock, int count) {
    Workstation* bench = world.Find<Workstation>();
    std::vector<PatatoSack*> sacks = world.FindAll<PatatoSack>();
    if (!bench || sacks.empty()) return;
    sacks.front()->Rip();
    clock.Run(4);
    int dropped = 0;
    for (PotatoInstance* potato : PotatoInstance::All()) {
        if (dropped == count || potato->IsHeld() || bench->RawZoneContains(potato->Owner().Position())) continue;
        potato->Owner().SetPosition(bench->PourAnchor() + Vec3(0.08f * float(dropped - 1), 0.1f, 0));
        ++dropped;
        clock.Run(0.5);
    }
    clock.Run(3);
}

void Face(Player& player, const Vec3& feet, const Vec3& point) {
    player.Owner().SetPosition(feet);
    const Vec3 to = point - (feet + Vec3(0, 1.6f, 0));
    const float yaw = std::atan2(to.x, to.z) * Math::RadToDeg;
    const float pitch = -std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)) * Math::RadToDeg;
    player.Look().SetRotation(yaw, pitch);
}

bool StageOne(const Stage& stage) {
    Time::Reset();
    World world;
    Clock clock{world};
    Time::SetRealClock([&clock] { return clock.now; });
    bool saved = false;
    {
        Engine engine(world, nullptr, HostProfile::Desktop, true);
        GameSession::StartFresh = true;
        GameSession::PendingLoadSlot = -1;
        if (Game::Start(world, {"Gameplay"})) {
            for (int i = 0; i < 1200 && !(SaveManager::Instance() && SaveManager::Instance()->IsReadyForPlay() &&
                                          !ShiftLoadingOverlay::BlocksGameplay);
                 ++i)
                clock.Run(1.0 / 60);
            // Every staged shift is past its first page, so its player has read the directive on the desk,
            // and the display no longer calls them back to it.
            if (LetterClipboardPage* page = world.Find<LetterClipboardPage>()) {
                DeskDocument* document = page->GetComponent<DeskDocument>();
                document->Open();
                clock.Run(1.0 / 60);
                document->RequestPutDown();
                clock.Run(0.5);
            }
            QuestManager& quests = *QuestManager::Instance();
            for (int32_t i = 0; i < quests.PageCount(); ++i) {
                const QuestId id = quests.Chain()->GetPage(i)->id;
                quests.DebugCompletePage(id);
                if (id == stage.pagesThrough) break;
            }
            clock.Run(1);
            if (stage.arrange) stage.arrange(world, clock);
            Face(*world.Find<Player>(), stage.feet, stage.lookAt);
            clock.Run(3);
            Face(*world.Find<Player>(), stage.feet, stage.lookAt);
            clock.Run(0.5);
            saved = SaveManager::Instance()->SaveToSlot(stage.slot);
        }
    }
    Time::SetRealClock(nullptr);
    SceneLoader::Reset();
    std::printf("%s: slot %d %s\n", stage.name, stage.slot, saved ? "saved" : "NOT saved");
    return saved;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: marvolk_screenshots DATA_FOLDER\n");
        return 2;
    }
    AppPaths::SetDataFolder(argv[1]);
    Preferences::OpenMain(FileSystem::Disk(), argv[1]);
    const Stage stages[] = {
        {1, "hall", QuestId::SackRun, {11.3f, 0, 4.4f}, {5.5f, 0.9f, 1.0f}, nullptr},
        {2,
         "bench",
         QuestId::SackRun,
         {6.05f, 0, 2.3f},
         {5.9f, 0.95f, 3.05f},
         [](World& world, Clock& clock) { FillRawBox(world, clock, 3); }},
        {3, "pile", QuestId::WarmUp, {4.2f, 0, 9.5f}, {9, 1.4f, 21}, nullptr},
        {4,
         "booth",
         QuestId::Deliver,
         {6.8f, 0, -2.6f},
         {6.8f, 1.2f, -3.45f},
         [](World&, Clock&) { EconomyManager::Instance()->SetBalance(140); }},
    };
    bool ok = true;
    for (const Stage& stage : stages) ok = StageOne(stage) && ok;
    return ok ? 0 : 1;
}
