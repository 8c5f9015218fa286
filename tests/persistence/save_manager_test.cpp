// The save side of a shift: a played shift saved and loaded gives the same shift, slots are chosen by
// ownership and never written over when they are not ours, a failed write keeps the old file and says
// so, and a file that cannot be restored is kept and leaves the shift unplayable rather than wrong.
#include "engine/core/faulty_file_system.h"
#include "engine/core/preferences.h"
#include "frame/player/player_look.h"
#include "frame/player/player_move.h"
#include "persistence/saves/slot_ownership.h"
#include "progression/letters/letter_archive.h"
#include "shift_save_fixture.h"

#include <algorithm>
#include <tuple>

using namespace std::chrono_literals;

namespace {

/// The potatoes put back into the pile, in an order of their own: the pile's cells may list them in
/// another, and keep their poses to a float's last bits.
std::vector<PileInstance> PutBack(std::vector<PileInstance> pile) {
    std::sort(pile.begin(), pile.end(), [](const PileInstance& a, const PileInstance& b) {
        return std::tie(a.position.x, a.position.y, a.position.z) < std::tie(b.position.x, b.position.y, b.position.z);
    });
    return pile;
}

void ExpectSamePile(const std::vector<PileInstance>& saved, const std::vector<PileInstance>& again) {
    ASSERT_EQ(saved.size(), again.size());
    const std::vector<PileInstance> a = PutBack(saved), b = PutBack(again);
    for (size_t index = 0; index < a.size(); ++index) {
        EXPECT_LT(glm::length(a[index].position - b[index].position), 1e-5f);
        EXPECT_GT(std::fabs(glm::dot(a[index].rotation, b[index].rotation)), 1 - 1e-5f);
        EXPECT_NEAR(a[index].scale, b[index].scale, 1e-5f);
        EXPECT_EQ(a[index].variant, b[index].variant);
    }
}

/// The bytes of a save with what may differ between two saves of one shift made equal: the time, the
/// play time, the player's pose, which the settling body moves by a hair, and the pile's put-back
/// potatoes, which `ExpectSamePile` compares.
Bytes Comparable(SaveSnapshot s) {
    s.pile.clear();
    s.utcTicks = 0;
    s.summary.playSeconds = 0;
    s.playerPosition = Vec3(0);
    s.playerYaw = s.playerPitch = 0;
    return SaveGameIO::Encode(s).ValueOr({});
}

}  // namespace

TEST_F(ShiftSaveTest, APlayedShiftSavedAndLoadedGivesTheSameShift) {
    StartFresh(Difficulty::Hard);
    ASSERT_TRUE(Manager().IsReadyForPlay());
    PlayAShift();
    QuestSaveRecord quests;
    QuestManager::Instance()->Export(quests);
    const int32_t stored = Find<PotatoPileRenderer>("/Great pile").Store().Count();
    ASSERT_TRUE(Manager().TrySave()) << Manager().SaveProblemText();
    const Result<SaveSnapshot> saved = ReadSlot(0);
    ASSERT_TRUE(saved.Ok()) << saved.Error();
    EXPECT_EQ(saved.Value().expectedTotal, stored);
    EXPECT_EQ(saved.Value().summary.pileRemaining, stored);
    EXPECT_EQ(saved.Value().summary.pileTotal, stored + 3) << "what is left and what was sold";

    GameDifficulty::SetCurrent(Difficulty::Normal);
    ASSERT_TRUE(Reload(0));
    EXPECT_EQ(GameDifficulty::Current(), Difficulty::Hard);
    EXPECT_EQ(EconomyManager::Instance()->Balance(), 123456);
    EXPECT_EQ(PotatoTracker::Instance()->SoldCount(), 3);
    EXPECT_EQ(UpgradeManager::FindForScene()->Levels().Level(UpgradeId::KnifeRusty), 1);
    EXPECT_TRUE(LetterArchive::IsRead("directive_01"));
    QuestSaveRecord restoredQuests;
    QuestManager::Instance()->Export(restoredQuests);
    EXPECT_EQ(restoredQuests, quests);
    EXPECT_EQ(Find<PotatoPileRenderer>("/Great pile").Store().Count(), stored);
    const Vec3 at = TheWorld().Find<Player>()->GetTransform().Position();
    EXPECT_NEAR(at.x, 1.5f, 0.01f);
    EXPECT_NEAR(at.z, 3.5f, 0.01f);
    EXPECT_NEAR(TheWorld().Find<Player>()->Look().Yaw(), 70, 0.01f);
    EXPECT_GE(Manager().PlaySeconds(), saved.Value().summary.playSeconds);

    EXPECT_EQ(Manager().AutosaveSlot(), 0) << "the slot it wrote is its own again";
    ASSERT_TRUE(Manager().TrySave());
    const Result<SaveSnapshot> again = ReadSlot(0);
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(Comparable(again.Value()), Comparable(saved.Value()));
    ExpectSamePile(saved.Value().pile, again.Value().pile);
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
}

TEST_F(ShiftSaveTest, AShiftStartsFreshOrResumesAsTheMenuLeftIt) {
    StartFresh(Difficulty::Hard);
    EXPECT_TRUE(log.Contains("[Android session] fresh slot=-1 difficulty=Hard letterRecords=0."));
    EXPECT_FALSE(GameSession::StartFresh) << "the flags are taken once";
    ASSERT_TRUE(Manager().TrySave());

    // A resume with no pending slot takes the autosave; without one it starts fresh.
    for (const bool autosave : {true, false}) {
        if (!autosave) std::filesystem::remove(SaveManager::Slots().PathFor(0));
        log.lines.clear();
        GameDifficulty::SetCurrent(Difficulty::Normal);
        GameSession::PendingLoadSlot = -1;
        ASSERT_TRUE(ReloadCovered());
        EXPECT_EQ(log.Contains("[Android session] resume slot=0 "), autosave);
        EXPECT_EQ(log.Contains("[Android session] resume slot=-1 "), !autosave);
        EXPECT_EQ(GameDifficulty::Current(), autosave ? Difficulty::Hard : Difficulty::Normal);
    }
}
