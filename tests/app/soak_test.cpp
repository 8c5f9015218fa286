// The soak: a seeded random player plays a fresh shift for minutes of game time, and the shift must hold
// through it. At every frame the pile's count balances, the log says no warning or error, and the player
// has the controls back soon whenever no panel, session or cover holds them. Whenever the hands are empty
// and the potatoes lie still, the shift is saved from the pause menu's slot list and loaded again, and a
// save of the loaded shift says the same. Resident memory stays within a margin of what it was after the
// warm-up. The shift may grow as it is played, so the heap is judged on like for like: at the end the
// save made after the warm-up is loaded again, and the heap's live bytes must come back to what they were
// when it was first loaded. A store that grows with every frame or every load shows there long before it
// shows in the resident figure.
//
// MARVOLK_SOAK_SEED picks the walk and the game's own random choices, so that a seed replays (it is
// printed on failure); MARVOLK_SOAK_MINUTES sets the game time played, three minutes unless set, which is
// what the test suite runs. A long run sets many minutes.
#include "engine/core/random.h"
#include "frame/modal_panels.h"
#include "frame/panels/ui_focus.h"
#include "frame/panels/ui_manager.h"
#include "frame/player/player.h"
#include "persistence/saves/save_slots.h"
#include "persistence/saves/save_slots_panel.h"
#include "persistence/shift_save_fixture.h"
#include "potatoes/hand/potato_puller.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/pile/potato_pile_activator.h"
#include "potatoes/sacks/patato_sack_interactable.h"
#include "presentation/menus/pause_ui.h"
#include "soak_player.h"
#include "support/camp_bounds.h"
#include "support/environment_value.h"
#include "support/position_text.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>
#if defined(MARVOLK_SANITIZED)
// The address checker's own count of live heap bytes; GCC's runtime has it without shipping its header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace std::chrono_literals;

namespace {
constexpr int SecondFrames = 60;
/// Frames the controls may stay off with nothing holding them: the player waits a frame after a panel,
/// and a load's cover lifts over a few.
constexpr int StuckFrames = 3 * SecondFrames;
constexpr int CheckpointFrames = 20 * SecondFrames;
constexpr int WarmUpFrames = 40 * SecondFrames;
/// Resident growth allowed over the warm-up's figure: loads make and drop whole scenes, and the allocator
/// keeps some of what they free. The address checker also holds up to 256 MB of freed memory back before
/// it reuses any.
#if defined(MARVOLK_SANITIZED)
constexpr double MemoryMarginBytes = (96.0 + 256.0) * 1024 * 1024;
#else
constexpr double MemoryMarginBytes = 96.0 * 1024 * 1024;
#endif

/// Growth of the heap's live bytes allowed between two loads of the same save, hours apart: caches that
/// fill once, such as glyphs drawn for the first time.
constexpr double HeapMarginBytes = 4.0 * 1024 * 1024;

double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE));
}

/// The bytes that the program's allocations hold now, large blocks included.
double HeapBytes() {
#if defined(MARVOLK_SANITIZED)
    return double(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
#endif
}

bool HandsEmpty() {
    for (const PotatoPuller* puller : PotatoPuller::Live())
        if (puller->InFlightCount() > 0) return false;
    return true;
}

/// A panel over the shift: a modal one, one of the interface's, or a focus scope such as a letter.
bool PanelOpen() {
    UIManager* panels = UIManager::Instance();
    return ModalPanels::AnyOpen() || UIFocus::AnyOpen() || (panels && panels->IsAnyOpen());
}

bool SessionRunning() { return PeelSession::Instance() && PeelSession::Instance()->IsActive(); }

/// What a save says of the shift, without its time stamps and play time.
std::string Described(const SaveSnapshot& save) {
    std::string text = fmt::format("total {} pile {} loose {} sacks {} money {} peeled {} sold {}:", save.expectedTotal,
                                   save.pile.size(), save.potatoes.size(), save.sacks.size(), save.currency,
                                   save.statPeeled, save.statSold);
    for (const SackRecord& sack : save.sacks) text += fmt::format(" {}", sack.potatoCount);
    return text;
}

class SoakTest : public ShiftSaveTest {
protected:
    PotatoPileActivator* Activator() { return TheWorld().Find<PotatoPileActivator>(); }

    bool AtRest() {
        if (PanelOpen() || ShiftLoadingOverlay::BlocksGameplay || SessionRunning() || !HandsEmpty()) return false;
        PotatoPileActivator* activator = Activator();
        if (!activator) return false;
        for (const Ref<PotatoInstance>& potato : activator->Active()) {
            const RigidBody* body = potato ? potato->Body() : nullptr;
            const PhysicsBody* live = body ? body->Body() : nullptr;
            if (live && !body->IsKinematic() && !live->IsAsleep()) return false;
        }
        return true;
    }

    /// The frame's checks; a message names the first that fails.
    std::string CheckFrame() {
        for (const std::string& line : log.lines)
            if (line.rfind("info: ", 0) != 0) return "the log says: " + line;
        // Read lines are dropped: hours of play would otherwise keep every one and look like a leak.
        log.lines.clear();
        const PotatoPileActivator* activator = Activator();
        if (activator && activator->ExpectedTotal() >= 0 && !activator->Balances())
            return fmt::format("the pile's count does not balance: expected {}, lost {}", activator->ExpectedTotal(),
                               activator->LostCount());
        if (++_checks % 30 == 0) {
            for (const PotatoInstance* potato : PotatoInstance::All())
                if (!CampBounds::Camp.Contains(potato->Owner().Position()))
                    return "a potato left the camp at " + PositionText(potato->Owner().Position());
            for (const PatatoSackInteractable* sack : TheWorld().FindAll<PatatoSackInteractable>())
                if (!CampBounds::Camp.Contains(sack->PhysicalCenter()))
                    return fmt::format("a sack {}left the camp at {}", sack->IsCarried() ? "carried " : "",
                                       PositionText(sack->PhysicalCenter()));
        }
        const Player* player = TheWorld().Find<Player>();
        const bool held = PanelOpen() || SessionRunning() || ShiftLoadingOverlay::BlocksGameplay;
        _offFrames = player && !held && !player->ControlsEnabled() ? _offFrames + 1 : 0;
        if (_offFrames > StuckFrames) return "the player's controls stay off with nothing holding them";
        return {};
    }

    /// Saves into a manual slot from the pause menu's list, loads it the same way and saves the loaded
    /// shift into the next slot: both files must say the same of the shift.
    /// The pause menu's slot list, opened; null with `problem` set when it cannot be.
    SaveSlotsPanel* OpenSlotList(std::string& problem) {
        PauseUI* pause = TheWorld().Find<PauseUI>(true);
        SaveSlotsPanel* panel = TheWorld().Find<SaveSlotsPanel>(true);
        if (!pause || !panel) return problem = "the shift has no pause menu or slot list", nullptr;
        pause->Open();
        RunFrames(2);
        pause->OpenSavesUI();
        if (!RunUntil([panel] { return panel->IsOpen(); }, 2s)) return problem = "the slot list does not open", nullptr;
        return panel;
    }

    /// Loads a slot from the open list and waits for the loaded shift.
    std::string LoadFromList(SaveSlotsPanel& panel, int32_t slot) {
        const Ref<SaveManager> old = SaveManager::Instance();
        panel.OnRowClicked(slot);
        panel.OnLoadClicked();
        if (!WaitForNewShift(old)) return "the loaded shift does not become ready";
        RunFrames(2);
        return {};
    }

    static void ClearManualSlots() {
        for (int32_t manual = 1; manual <= SaveSlots::ManualCount; ++manual)
            std::filesystem::remove(SaveManager::Slots().PathFor(manual));
    }

    /// Loads a copy of a save kept aside through the slot list, as a player would.
    std::string LoadKept(const std::filesystem::path& kept) {
        ClearManualSlots();
        std::filesystem::copy_file(kept, SaveManager::Slots().PathFor(1));
        std::string problem;
        SaveSlotsPanel* panel = OpenSlotList(problem);
        return panel ? LoadFromList(*panel, 1) : problem;
    }

    std::string SaveAndLoad(int32_t slot) {
        // The list writes only into empty slots: the player's earlier saves are cleared off the disk first.
        ClearManualSlots();
        std::string problem;
        SaveSlotsPanel* panel = OpenSlotList(problem);
        if (!panel) return problem;
        panel->OnRowClicked(slot);
        if (!panel->PromptShown()) return fmt::format("slot {} offers nothing", slot);
        panel->OnSaveClicked();
        if (panel->PromptShown()) return "the save fails: " + Manager().SaveProblemText();
        const Result<SaveSnapshot> saved = ReadSlot(slot);
        if (!saved.Ok()) return "the saved slot cannot be read: " + saved.Error();
        if (problem = LoadFromList(*panel, slot); !problem.empty()) return problem;
        const int32_t next = slot % SaveSlots::ManualCount + 1;
        if (!Manager().SaveToSlot(next)) return "the loaded shift cannot be saved";
        const Result<SaveSnapshot> again = ReadSlot(next);
        if (!again.Ok()) return "the second save cannot be read: " + again.Error();
        const std::string before = Described(saved.Value()), after = Described(again.Value());
        if (before != after) return "the loaded shift differs: saved " + before + ", loaded " + after;
        return {};
    }

    int _offFrames = 0;
    int64_t _checks = 0;
};

TEST_F(SoakTest, ARandomPlayerCannotBreakTheShift) {
    const auto seed = uint64_t(EnvironmentNumber("MARVOLK_SOAK_SEED", 20261229));
    const auto totalFrames = int64_t(EnvironmentNumber("MARVOLK_SOAK_MINUTES", 3) * 60 * SecondFrames);
    // The game's own random choices follow the player's seed, so that a seed replays.
    Random::Seed(seed);
    StartFresh();
    ASSERT_TRUE(RunUntil(
        [] {
            return SaveManager::Instance() && SaveManager::Instance()->IsReadyForPlay() &&
                   !ShiftLoadingOverlay::BlocksGameplay;
        },
        20s));
    SoakPlayer player(Input(), seed);
    int64_t frame = 0, nextCheckpoint = CheckpointFrames;
    int checkpoints = 0;
    double warmMemory = 0, peakMemory = 0, warmHeap = 0, peakHeap = 0;
    const std::filesystem::path kept = SaveManager::Slots().PathFor(1).parent_path() / "soak-warm-up.save";
    std::string fault;
    // Played until the first rest once the time is up, where the warm-up's save is loaded again; a shift
    // that never comes to rest again within a few minutes more is a fault of its own.
    const int64_t lastFrame = totalFrames + 5 * 60 * SecondFrames;
    double againHeap = 0;
    bool ended = false;
    while (!ended && fault.empty()) {
        for (int step = player.Step(); step > 0 && fault.empty(); --step, ++frame) {
            RunFrames(1);
            fault = CheckFrame();
        }
        if (!fault.empty()) break;
        if (frame >= lastFrame) fault = "the shift does not come to rest at the end";
        if (frame < nextCheckpoint || !fault.empty()) continue;
        player.LetGo();
        if (!RunUntil([this] { return AtRest(); }, 5s)) continue;
        if (frame >= totalFrames) {
            if (warmMemory > 0) {
                if (fault = LoadKept(kept); !fault.empty()) fault = "the warm-up's save, loaded again: " + fault;
                againHeap = HeapBytes();
            }
            ended = true;
            continue;
        }
        const int32_t slot = 1 + checkpoints % SaveSlots::ManualCount;
        fault = SaveAndLoad(slot);
        nextCheckpoint = frame + CheckpointFrames;
        ++checkpoints;
        if (fault.empty() && frame >= WarmUpFrames && warmMemory == 0) {
            warmMemory = ResidentBytes(), warmHeap = HeapBytes();
            std::filesystem::copy_file(SaveManager::Slots().PathFor(slot), kept);
        }
        peakMemory = std::max(peakMemory, ResidentBytes());
        if (warmHeap > 0) peakHeap = std::max(peakHeap, HeapBytes());
    }
    ASSERT_TRUE(fault.empty()) << "seed " << seed << ", frame " << frame << ", after the player " << player.LastAction()
                               << ": " << fault;
    EXPECT_GT(checkpoints, 0) << "seed " << seed << ": the shift never came to rest for a save";
    if (warmMemory > 0) {
        EXPECT_LT(peakMemory, warmMemory + MemoryMarginBytes)
            << "seed " << seed << ": resident memory grew from " << warmMemory / 1e6 << " MB to " << peakMemory / 1e6;
        EXPECT_LT(againHeap, warmHeap + HeapMarginBytes)
            << "seed " << seed << ": the warm-up's save took " << warmHeap / 1e6 << " MB of heap when first loaded and "
            << againHeap / 1e6 << " MB after " << checkpoints << " loads";
    }
    std::printf(
        "soak: seed %llu, %.1f minutes of play, %d saves and loads, memory %.0f MB after warm-up, %.0f MB at "
        "most, heap %.1f MB after warm-up, %.1f MB at most, %.1f MB with the warm-up's save loaded again\n",
        static_cast<unsigned long long>(seed), double(frame) / SecondFrames / 60, checkpoints, warmMemory / 1e6,
        peakMemory / 1e6, warmHeap / 1e6, peakHeap / 1e6, againHeap / 1e6);
}
}  // namespace
