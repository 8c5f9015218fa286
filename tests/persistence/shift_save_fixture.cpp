/*
 * Sets the static session flags before starting the gameplay scene, then works on the live shift
 * through its managers. Both kinds of reload end in the same wait, which needs the manager from
 * before the reload to tell the new shift from the old. Slot files are read and written straight
 * from disk at the path the save manager gives. PlayAShift uses the managers and the player
 * without checking them, so a shift must have been started first.
 */
#include "shift_save_fixture.h"

#include "engine/core/preferences.h"
#include "frame/player/player_look.h"
#include "frame/player/player_move.h"
#include "persistence/save_fixture.h"
#include "progression/letters/letter_archive.h"

#include <fstream>
#include <sstream>

using namespace std::chrono_literals;

// These values are static and outlive the scene. Left as they are, a pending slot or a blocked
// overlay would carry over into the next test.
ShiftSaveTest::~ShiftSaveTest() {
    ShiftLoadingOverlay::BlocksGameplay = false;
    GameSession::StartFresh = false;
    GameSession::PendingLoadSlot = -1;
    GameDifficulty::SetCurrent(Difficulty::Normal);
    LetterArchive::Clear();
    SaveManager::UseFileSystem(nullptr);
}

void ShiftSaveTest::StartFresh(Difficulty difficulty) {
    GameSession::StartFresh = true;
    GameSession::PendingLoadSlot = -1;
    GameSession::PendingDifficulty = difficulty;
    StartGame("Gameplay");
    RunFrames(3);
}

void ShiftSaveTest::StartResume(int32_t slot) {
    GameSession::StartFresh = false;
    GameSession::PendingLoadSlot = slot;
    StartGame("Gameplay");
    RunFrames(3);
}

SaveManager& ShiftSaveTest::Manager() {
    SaveManager* manager = SaveManager::Instance();
    if (!manager) ADD_FAILURE() << "no save manager";
    return *manager;
}

bool ShiftSaveTest::Reload(int32_t slot) {
    // Taken before the load, while the old manager still exists, so that the wait can see it go.
    const Ref<SaveManager> old = SaveManager::Instance();
    Manager().Load(slot);
    return WaitForNewShift(old);
}

bool ShiftSaveTest::ReloadCovered() {
    const Ref<SaveManager> old = SaveManager::Instance();
    // If the covered reload doesn't start, this returns false at once instead of waiting out the
    // time limit.
    return ShiftLoadingOverlay::StartCoveredReload("Gameplay") && WaitForNewShift(old);
}

bool ShiftSaveTest::WaitForNewShift(const Ref<SaveManager>& old) {
    // The old manager is gone, not merely replaced: a new one may be made where it was.
    return RunUntil(
        [&old] {
            const SaveManager* now = SaveManager::Instance();
            return !old && now && now->IsReadyForPlay() && !ShiftLoadingOverlay::BlocksGameplay;
        },
        20s);
}

void ShiftSaveTest::PlayAShift() {
    EconomyManager::Instance()->SetBalance(123456);
    PotatoTracker::Instance()->RestoreCounters(7, 3, 4200, 1, 0, 2, 1);
    UpgradeManager::FindForScene()->Levels().Grant(UpgradeId::CarryCapacity, 1);
    UpgradeManager::FindForScene()->Levels().Grant(UpgradeId::KnifeRusty, 1);
    LetterArchive::Add("directive_01");
    LetterArchive::SetState("directive_01", LetterState::Read);
    PotatoPileStore& pile = Find<PotatoPileRenderer>("/Great pile").Store();
    std::vector<PileInstance> taken;
    pile.TakeNearest(pile.Data()->Center(), 3, 40, taken, true);
    // Four of the taken potatoes go back, so the take above must yield at least that many; the
    // rest stay gone.
    for (size_t index = 0; index < 4; ++index) {
        PileInstance back = taken[index];
        // The field holds an index plus one, so 0 names no baked record. The potato returns as a
        // new entry while its baked one stays removed.
        back.bakedIndexPlusOne = 0;
        back.position += Vec3(0.5f, 0.2f, 0.5f);
        pile.Return(back);
    }
    Player& player = *TheWorld().Find<Player>();
    player.Move().Warp(Vec3(1.5f, 0.05f, 3.5f));
    player.Look().SetRotation(70, 12);
    // The running shift gets frames to take up the changes before a test saves it.
    RunFrames(30);
}

Result<SaveSnapshot> ShiftSaveTest::ReadSlot(int32_t slot) {
    return SaveGameIO::TryRead(FileSystem::Disk(), SaveManager::Slots().PathFor(slot));
}

std::string ShiftSaveTest::SlotBytes(int32_t slot) {
    // Binary mode keeps the bytes free of line-end translation. A file that can't be opened adds
    // nothing to the stream, which gives the empty string.
    std::ifstream file(SaveManager::Slots().PathFor(slot), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void ShiftSaveTest::PutForeignSave(int32_t slot) {
    const FileSystem::Path file = SaveManager::Slots().PathFor(slot);
    // Opening an output stream doesn't create folders, and no earlier save may have made this one.
    std::filesystem::create_directories(file.parent_path());
    const Bytes bytes = SaveFixture::SmallShiftBytes();
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // the method returns.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
