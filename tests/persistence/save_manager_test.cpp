// The save side of a shift: a played shift saved and loaded gives the same shift, slots are chosen by
// ownership and never written over when they are not ours, a failed write keeps the old file and says
// so, and a file that cannot be restored is kept and leaves the shift unplayable rather than wrong.
#include "engine/core/faulty_file_system.h"
#include "engine/core/preferences.h"
#include "engine/locale/localization.h"
#include "frame/player/player_look.h"
#include "frame/player/player_move.h"
#include "persistence/save_fixture.h"
#include "persistence/saves/slot_ownership.h"
#include "potatoes/sacks/patato_sack_interactable.h"
#include "progression/letters/desk_document.h"
#include "progression/letters/letter_archive.h"
#include "progression/letters/letter_clipboard_page.h"
#include "progression/letters/letter_mailbox.h"
#include "progression/story/data_only/snow_storm.h"
#include "shift_save_fixture.h"

#include <algorithm>
#include <tuple>

using namespace std::chrono_literals;

namespace {

/// The potatoes put back into the pile, in an order of their own: the pile's cells may list them in
/// another, and keep their poses to a float's last bits.
std::vector<PileInstance> PutBack(std::vector<PileInstance> pile) {
    // Orders by x, then y, then z. The vector was taken by value, so the caller's list keeps its
    // order.
    std::sort(pile.begin(), pile.end(), [](const PileInstance& a, const PileInstance& b) {
        return std::tie(a.position.x, a.position.y, a.position.z) < std::tie(b.position.x, b.position.y, b.position.z);
    });
    return pile;
}

// Pairs the potatoes by their sorted places and compares each pair within a small tolerance; the
// variant is a whole number and must match exactly. The size assertion leaves this helper alone,
// not the calling test.
void ExpectSamePile(const std::vector<PileInstance>& saved, const std::vector<PileInstance>& again) {
    ASSERT_EQ(saved.size(), again.size());
    const std::vector<PileInstance> a = PutBack(saved), b = PutBack(again);
    for (size_t index = 0; index < a.size(); ++index) {
        EXPECT_LT(glm::length(a[index].position - b[index].position), 1e-5f);
        // A rotation and its negative turn a body alike, so the sign of the dot product is
        // dropped: a result near 1 or near -1 both mean the same rotation.
        EXPECT_GT(std::fabs(glm::dot(a[index].rotation, b[index].rotation)), 1 - 1e-5f);
        EXPECT_NEAR(a[index].scale, b[index].scale, 1e-5f);
        EXPECT_EQ(a[index].variant, b[index].variant);
    }
}

/// The sacks in the order the scene lists them, each where it lay to a millimetre: a body settles.
void ExpectSameSacks(const std::vector<SackRecord>& saved, const std::vector<SackRecord>& again) {
    // With equal counts checked first, it is enough below to look up each saved sack among the
    // loaded ones.
    ASSERT_EQ(saved.size(), again.size());
    for (const SackRecord& sack : saved) {
        // The angle's tolerance is wider than the pile's because sacks are physical bodies that
        // shift a little as they come to rest.
        const auto same = [&sack](const SackRecord& other) {
            return glm::length(other.position - sack.position) < 1e-3f && other.potatoCount == sack.potatoCount &&
                   std::fabs(glm::dot(other.rotation, sack.rotation)) > 1 - 1e-4f;
        };
        EXPECT_TRUE(std::any_of(again.begin(), again.end(), same)) << sack.position.x << ", " << sack.position.z;
    }
}

/// The bytes of a save with what may differ between two saves of one shift made equal: the time, the
/// play time, the player's pose, which the settling body moves by a hair, and the pile's put-back
/// potatoes and the sacks, which `ExpectSamePile` and `ExpectSameSacks` compare.
Bytes Comparable(SaveSnapshot s) {
    // The snapshot is a copy, so clearing fields here leaves the caller's lists whole for the
    // tolerant comparisons.
    s.pile.clear();
    s.sacks.clear();
    s.utcTicks = 0;
    s.summary.playSeconds = 0;
    s.playerPosition = Vec3(0);
    s.playerYaw = s.playerPitch = 0;
    // Comparing encoded bytes covers all the remaining fields that the file holds, including ones
    // added later, without listing them here.
    return SaveGameIO::Encode(s).ValueOr({});
}

/// The loaded sack whose middle stands within 0.6 m of `where` seen from above; null when none does.
const PatatoSackInteractable* SackNear(World& world, Vec3 where) {
    // Height is left out of the distance on purpose: callers look a sack up by its place on the
    // floor and then judge its height themselves, so one hanging in the air is still found.
    for (const PatatoSackInteractable* sack : world.FindAll<PatatoSackInteractable>()) {
        const Vec3 at = sack->PhysicalCenter();
        if (glm::distance(Vec2(at.x, at.z), Vec2(where.x, where.z)) <= 0.6f) return sack;
    }
    return nullptr;
}

}  // namespace

// Saves a played shift, loads it, and compares first through the running managers and then through
// a second save. The second save catches state that was restored in a way the managers do not
// show.
TEST_F(ShiftSaveTest, APlayedShiftSavedAndLoadedGivesTheSameShift) {
    StartFresh(Difficulty::Hard);
    ASSERT_TRUE(Manager().IsReadyForPlay());
    PlayAShift();
    QuestSaveRecord quests;
    QuestManager::Instance()->Export(quests);
    // Taken before the save, to be compared with both the file and the reloaded scene.
    const int32_t counted = TheWorld().Find<PotatoPileActivator>()->ExpectedTotal();
    ASSERT_TRUE(Manager().TrySave()) << Manager().SaveProblemText();
    const Result<SaveSnapshot> saved = ReadSlot(0);
    ASSERT_TRUE(saved.Ok()) << saved.Error();
    EXPECT_EQ(saved.Value().expectedTotal, counted);
    EXPECT_EQ(saved.Value().summary.pileRemaining, counted);
    // PlayAShift sells three potatoes. They are gone from what remains but still belong to the
    // total.
    EXPECT_EQ(saved.Value().summary.pileTotal, counted + 3) << "what is left and what was sold";
    EXPECT_EQ(saved.Value().sacks.size(), 4u) << "the hall's sacks";

    // Moves the setting away from Hard, so that finding Hard after the load proves it came from
    // the file.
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
    EXPECT_EQ(TheWorld().Find<PotatoPileActivator>()->ExpectedTotal(), counted);
    const Vec3 at = TheWorld().Find<Player>()->GetTransform().Position();
    EXPECT_NEAR(at.x, 1.5f, 0.01f);
    EXPECT_NEAR(at.z, 3.5f, 0.01f);
    EXPECT_NEAR(TheWorld().Find<Player>()->Look().Yaw(), 70, 0.01f);
    // The play time goes on from the saved value instead of starting again at 0, and some has
    // passed since the load.
    EXPECT_GE(Manager().PlaySeconds(), saved.Value().summary.playSeconds);

    EXPECT_EQ(Manager().AutosaveSlot(), 0) << "the slot it wrote is its own again";
    ASSERT_TRUE(Manager().TrySave());
    const Result<SaveSnapshot> again = ReadSlot(0);
    ASSERT_TRUE(again.Ok());
    // Exact comparison of what must not change, followed by the pile and the sacks, which are
    // compared within tolerances because physics moves them.
    EXPECT_EQ(Comparable(again.Value()), Comparable(saved.Value()));
    ExpectSamePile(saved.Value().pile, again.Value().pile);
    ExpectSameSacks(saved.Value().sacks, again.Value().sacks);
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
}

// Covers the three ways into a shift: fresh, resumed from the autosave, and resumed with nothing
// to load, which falls back to a fresh one.
TEST_F(ShiftSaveTest, AShiftStartsFreshOrResumesAsTheMenuLeftIt) {
    StartFresh(Difficulty::Hard);
    EXPECT_TRUE(log.Contains("[Android session] fresh slot=-1 difficulty=Hard letterRecords=0."));
    EXPECT_FALSE(GameSession::StartFresh) << "the flags are taken once";
    // Gives the first pass of the loop below an autosave to find.
    ASSERT_TRUE(Manager().TrySave());

    // A resume with no pending slot takes the autosave; without one it starts fresh.
    for (const bool autosave : {true, false}) {
        // The pass with the autosave has to come first, because this one deletes it.
        if (!autosave) std::filesystem::remove(SaveManager::Slots().PathFor(0));
        // Without this, lines logged by the earlier start could satisfy the searches below.
        log.lines.clear();
        // Hard can then come back only through the save; in the pass without one, Normal has to
        // stay.
        GameDifficulty::SetCurrent(Difficulty::Normal);
        GameSession::PendingLoadSlot = -1;
        ASSERT_TRUE(ReloadCovered());
        EXPECT_EQ(log.Contains("[Android session] resume slot=0 "), autosave);
        EXPECT_EQ(log.Contains("[Android session] resume slot=-1 "), !autosave);
        EXPECT_EQ(GameDifficulty::Current(), autosave ? Difficulty::Hard : Difficulty::Normal);
    }
}

// A slot may be written if it is empty or still holds what this session wrote there. The test
// takes the slots away one after another until none is left.
TEST_F(ShiftSaveTest, SavesGoOnlyIntoEmptySlotsOrTheSessionsOwn) {
    PutForeignSave(0);
    StartFresh();
    ASSERT_TRUE(Manager().TrySave());
    EXPECT_EQ(Manager().AutosaveSlot(), 1) << "another installation's autosave is left alone";
    const Bytes foreign = SaveFixture::SmallShiftBytes();
    // Converted because `SlotBytes` gives the file as a string.
    EXPECT_EQ(SlotBytes(0), std::string(foreign.begin(), foreign.end()));
    ASSERT_TRUE(Manager().TrySave());
    EXPECT_EQ(Manager().AutosaveSlot(), 1) << "its own slot is written again";
    EXPECT_TRUE(SaveManager::IsOwnedSlot(1));

    // Another writer replaced the file since: the next save finds a new empty slot.
    PutForeignSave(1);
    // Having owned the slot before is not enough: its content has changed since, and that ends the
    // ownership.
    EXPECT_FALSE(Manager().CanSaveToSlot(1));
    ASSERT_TRUE(Manager().TrySave());
    EXPECT_EQ(Manager().AutosaveSlot(), 2);

    // Slots 0 and 1 already hold foreign saves, so from here on no slot is empty or owned, the
    // session's slot 2 included.
    for (int32_t slot = 2; slot < SaveSlots::Count; ++slot) PutForeignSave(slot);
    EXPECT_FALSE(Manager().TrySave());
    EXPECT_EQ(Manager().LastSaveProblem(), "full");
    EXPECT_EQ(Manager().SaveProblemText(), "没有可用的空存档槽。");
    EXPECT_EQ(SlotBytes(2), std::string(foreign.begin(), foreign.end())) << "no file is written over to make room";
}

// Fails the write at each of its steps in turn and expects the same result: old bytes, old
// ownership record, a problem to show. After the fault is gone, the same manager must be able to
// save again.
TEST_F(ShiftSaveTest, AFailedWriteKeepsTheOldFileAndItsOwnershipAndSaysSo) {
    FaultyFileSystem files;
    // Set before the shift starts, so that its first save already goes through these files.
    SaveManager::UseFileSystem(&files);
    StartFresh();
    ASSERT_TRUE(Manager().TrySave());
    const std::string before = SlotBytes(0);
    // The ownership record must go on describing the file that is really there. Were it renewed
    // before the write had succeeded, the old file would no longer count as the session's own.
    const std::string owner = Preferences::Main().GetString(SlotOwnership::KeyFor(0));
    // Makes the new save differ from the old one, so a file that was replaced despite the error
    // would be noticed.
    EconomyManager::Instance()->SetBalance(999);
    for (const FileStep step : {FileStep::Create, FileStep::Write, FileStep::Sync, FileStep::Rename}) {
        files.FailEvery(step, ENOSPC);
        EXPECT_FALSE(Manager().TrySave()) << int(step);
        EXPECT_EQ(Manager().LastSaveProblem(), "write");
        EXPECT_EQ(Manager().SaveProblemText(), "写入失败，请稍后重试。");
        EXPECT_EQ(SlotBytes(0), before);
        EXPECT_EQ(Preferences::Main().GetString(SlotOwnership::KeyFor(0)), owner);
        // Lifts the fault, so that the next pass fails at its own step and not at this one.
        files.Heal();
    }
    for (const auto& entry : std::filesystem::directory_iterator(SaveManager::Slots().Folder()))
        EXPECT_EQ(entry.path().filename(), "autosave.sav") << "no temporary file is left";
    ASSERT_TRUE(Manager().TrySave());
    EXPECT_EQ(ReadSlot(0).Value().currency, 999);
    // A successful save clears the earlier problem, or the player would go on seeing a failure
    // that is over.
    EXPECT_FALSE(Manager().LastSaveProblem().has_value());
    EXPECT_TRUE(log.Contains("Could not write shift: "));
}

// Going to the background and quitting both save. Leaving without saving switches off all later
// writes of this manager, not just the one on quitting.
TEST_F(ShiftSaveTest, QuittingAndTheBackgroundSaveUnlessLeavingWithoutSaving) {
    StartFresh();
    Manager().OnApplicationPause(false);
    EXPECT_TRUE(SlotBytes(0).empty()) << "coming back saves nothing";
    Manager().OnApplicationPause(true);
    EXPECT_FALSE(SlotBytes(0).empty());
    // Deleting the file shows that the next one comes from the quit and not from the pause above.
    std::filesystem::remove(SaveManager::Slots().PathFor(0));
    Manager().OnApplicationQuit();
    EXPECT_FALSE(SlotBytes(0).empty());

    std::filesystem::remove(SaveManager::Slots().PathFor(0));
    Manager().SkipSaveOnQuit();
    Manager().OnApplicationQuit();
    // Longer than the autosave interval of 30 seconds, so at least one autosave would have fallen
    // due.
    RunFor(40s);
    EXPECT_TRUE(SlotBytes(0).empty()) << "after leaving without saving nothing is written, autosaves included";
    EXPECT_EQ(Manager().LastSaveProblem(), "unavailable");
    EXPECT_EQ(Manager().SaveProblemText(), "此存档槽当前不可写。");
}

// The runs follow each other on one timer, so their times add up: the first ends at 29 s without a
// save, the second at 31 s, past the one due at 30.
TEST_F(ShiftSaveTest, AutosavesFollowTheirInterval) {
    StartFresh();
    const auto savedAfter = [this](std::chrono::duration<double> played) {
        // Removes the folder and not just the file, so each call sees only saves of its own run,
        // and a save has to be able to make the folder again.
        std::filesystem::remove_all(SaveManager::Slots().Folder());
        RunFor(played);
        return !SlotBytes(0).empty();
    };
    EXPECT_FALSE(savedAfter(29s));
    EXPECT_TRUE(savedAfter(2s)) << "every 30 seconds";
    // A new interval takes effect when the timer is next armed; half a second arms it for one.
    Manager().autosaveInterval = 0.5f;
    // The timer armed at about 30 s still runs its full 30 seconds. After about 60 s it is armed
    // for one second, so the run of 0.9 s ends near 61.9, between two saves, and the next one
    // crosses 62.
    EXPECT_TRUE(savedAfter(30s));
    EXPECT_FALSE(savedAfter(0.9s));
    EXPECT_TRUE(savedAfter(0.2s));
    Manager().autosaveInterval = 0;
    // A timer of one second is still armed here and runs out within this run, but must not save
    // any more. The minute after it shows that it is not armed again either.
    EXPECT_FALSE(savedAfter(1.1s)) << "0 turns autosave off";
    EXPECT_FALSE(savedAfter(60s));
}

// The manager remembers where the player last stood and brings them back, with their view, once
// they have fallen far enough. A pose taken during the fall would bring them back into the air.
TEST_F(ShiftSaveTest, AFallOutOfTheLevelPutsThePlayerBackWhereTheyLastStood) {
    StartFresh();
    Player& player = *TheWorld().Find<Player>();
    // Gives the player time to stand on the floor, so that there is a pose to remember.
    RunFrames(30);
    ASSERT_TRUE(Manager().LastSafePose().has_value());
    // A copy, because the manager may take a new pose while the test goes on.
    const SafePose safe = *Manager().LastSafePose();
    player.Move().Warp(safe.position - Vec3(0, 20, 0));
    // Turns the view as well, so that the checks of yaw and pitch below can fail.
    player.Look().SetRotation(safe.yaw + 90, 40);
    RunFrames(2);
    EXPECT_LT(player.GetTransform().Position().y, safe.position.y - 20) << "20 m down is still a fall";
    EXPECT_EQ(Manager().LastSafePose()->position, safe.position) << "no pose is taken in the air";
    // The fall goes on until it counts as one out of the level; ten seconds are the most it may
    // take.
    ASSERT_TRUE(RunUntil([&] { return player.GetTransform().Position().y > safe.position.y - 1; }, 10s));
    EXPECT_LT(glm::length(player.GetTransform().Position() - safe.position), 0.05f);
    EXPECT_NEAR(player.Look().Yaw(), safe.yaw, 1e-3f);
    EXPECT_NEAR(player.Look().Pitch(), safe.pitch, 1e-3f);
}

// Two kinds of failure lead to one outcome: the shift cannot be played or saved, and the file
// stays byte for byte as it was. A save from a half-restored shift would destroy the only good
// copy.
TEST_F(ShiftSaveTest, ASlotThatCannotBeRestoredIsKeptAndTheShiftStaysUnplayable) {
    // `put` places the broken file in the slot it is given; `warning` is the log line that belongs
    // to that cause.
    struct Case {
        std::string name;
        std::function<void(int32_t)> put;
        std::string warning;
    };
    // The first file is cut to 200 bytes and cannot be read. The second is whole, but its baked
    // count does not fit the scene, which is why the warning reports all the parts as True and
    // then the two numbers.
    const std::vector<Case> cases = {
        {"damaged",
         [this](int32_t slot) {
             PutForeignSave(slot);
             std::filesystem::resize_file(SaveManager::Slots().PathFor(slot), 200);
         },
         "Could not read shift slot 2."},
        {"made by a build with more in it", [this](int32_t slot) { PutForeignSave(slot); },
         "Shift slot 2 incompatible: pile=True, activator=True, economy=True, tracker=True, quest=True, "
         "baked=2/60000."},
    };
    for (const Case& c : cases) {
        c.put(2);
        // Read before the start, so that a change made while loading would show as well.
        const std::string before = SlotBytes(2);
        log.lines.clear();
        StartResume(2);
        EXPECT_FALSE(Manager().IsReadyForPlay()) << c.name;
        EXPECT_TRUE(log.Contains(c.warning)) << c.name;
        EXPECT_TRUE(log.Contains("Could not load this shift. Its save file was preserved.")) << c.name;
        const ShiftEntryState entry = Manager().PrepareMobileEntry(*TheWorld().Find<Player>(), nullptr);
        EXPECT_TRUE(entry.failed && !entry.ready) << c.name << ": the loading cover offers the way back";
        // The refusal comes from the failed load: the same manager call works in a shift that
        // started properly.
        EXPECT_FALSE(Manager().TrySave());
        EXPECT_EQ(Manager().LastSaveProblem(), "unavailable");
        EXPECT_EQ(SlotBytes(2), before) << c.name;
    }
}

// Unlike a failed start, a failed load from within a running shift has a good shift to go back to,
// so it must neither reload the scene nor stop the saving.
TEST_F(ShiftSaveTest, LoadingAnUnreadableSlotInAShiftKeepsTheShiftGoing) {
    StartFresh();
    PutForeignSave(4);
    // Kept so that the instance can be compared afterwards; a reload would have made another
    // manager.
    SaveManager* running = &Manager();
    running->Load(4);
    // A few frames, in case the load were to start a reload only later.
    RunFrames(5);
    EXPECT_EQ(SaveManager::Instance(), running) << "no reload";
    EXPECT_FALSE(running->WritesSuppressed());
    EXPECT_TRUE(running->TrySave());
}

// The test does not call the save itself: switching the difficulty has to write the slot by
// itself, or a crash soon after would bring the harder shift back.
TEST_F(ShiftSaveTest, SwitchingHardToNormalSavesTheEasierShiftAtOnce) {
    StartFresh(Difficulty::Hard);
    GameDifficulty::SwitchHardToNormal();
    const Result<SaveSnapshot> saved = ReadSlot(0);
    ASSERT_TRUE(saved.Ok());
    EXPECT_EQ(saved.Value().summary.difficulty, uint8_t(Difficulty::Normal));
}

// Before writing, the manager asks whether the shift could be restored from the file. With no
// prefab to make sacks from, it refuses, and leaves no file behind.
TEST_F(ShiftSaveTest, AShiftThatCouldNotBeRestoredIsNotWritten) {
    StartFresh();
    Localization::Main().SelectLocale("en");
    Manager().sackPrefab = {};  // The hall's sacks could not be made again.
    EXPECT_FALSE(Manager().TrySave());
    EXPECT_EQ(Manager().LastSaveProblem(), "unsupported");
    EXPECT_EQ(Manager().SaveProblemText(), "This shift has state that cannot yet be saved.");
    EXPECT_TRUE(log.Contains("Cannot save shift: The shift makes no sacks."));
    EXPECT_TRUE(SlotBytes(0).empty());
    // The locale is shared by the whole process, and other tests expect the Chinese texts.
    Localization::Main().SelectLocale("zh-Hans");
}

// State that the file has no place for blocks the save as long as it is active. The component
// being there is not enough: the same storm, not struck, can be saved.
TEST_F(ShiftSaveTest, AStormUnderWayIsNotSavedAndTheSlotStaysEmpty) {
    StartFresh();
    auto& storm = TheWorld().CreateObject("Storm").AddComponent<SnowStorm>();
    storm.SetStruck(true);
    EXPECT_FALSE(Manager().TrySave());
    EXPECT_EQ(Manager().LastSaveProblem(), "unsupported");
    EXPECT_TRUE(SlotBytes(0).empty());

    storm.SetStruck(false);  // A storm that has not begun holds nothing the file would lose.
    EXPECT_TRUE(Manager().TrySave());
    EXPECT_FALSE(SlotBytes(0).empty());
}

// A letter's read state has to reach the file and be back before the desk decides what to lay out.
// Otherwise the directive would appear again after each load.
TEST_F(ShiftSaveTest, ADirectiveReadBeforeTheSaveIsNotLaidOnTheDeskAgain) {
    StartFresh();
    LetterClipboardPage* page = TheWorld().Find<LetterClipboardPage>();
    ASSERT_NE(page, nullptr) << "the directive lies on the desk";
    DeskDocument& document = *page->GetComponent<DeskDocument>();
    // Opened and put down as a player would do it, with frames in between so that the document can
    // act on each request.
    document.Open();
    RunFrames(1);
    document.RequestPutDown();
    RunFrames(2);
    // Makes sure the letter really counts as read before the save; without that, the checks after
    // the load would be about something else.
    ASSERT_FALSE(LetterMailbox::AnyUnopened());
    ASSERT_TRUE(Manager().TrySave()) << Manager().SaveProblemText();
    ASSERT_TRUE(Reload(0));
    // Leaves the desk enough frames to lay out a letter, so its absence below means something.
    RunFrames(10);
    EXPECT_EQ(TheWorld().Find<LetterClipboardPage>(), nullptr) << "the read directive came back to the desk";
    EXPECT_FALSE(LetterMailbox::AnyUnopened()) << "the display would call the player back to the desk";
}

// A sack's pose must be restored as it was, even where its body nearly touches a wall. If it were
// placed upright first or a little off, physics could push it through.
TEST_F(ShiftSaveTest, ASackLyingAgainstAWallIsLoadedWhereItLay) {
    StartFresh();
    // Tipped over with its mouth to the hall's back wall, its middle a hand from the wall.
    const Quat lying = glm::angleAxis(glm::radians(-90.0f), Vec3(1, 0, 0));
    auto& sack = Find<PatatoSackInteractable>("Hall/Sacks/Sack 1");
    sack.Owner().SetPosition(Vec3(3.1f, 0.24f, -1.38f));
    sack.Owner().SetRotation(lying);
    // Lets the sack come to rest, since the place to compare with is where it ends up and not
    // where it was put.
    RunFor(2s);
    // The middle of the body, not the object's position, which for a sack on its side lies
    // elsewhere. A copy is needed because the reload replaces the sack.
    const Vec3 lay = sack.PhysicalCenter();
    // Guards the setup: had the sack rolled away from the wall, the test would pass without
    // testing anything.
    ASSERT_LT(lay.z, -1.6f) << "the sack lies against the wall";
    ASSERT_TRUE(Manager().TrySave()) << Manager().SaveProblemText();
    ASSERT_TRUE(Reload(0));
    RunFor(2s);
    const PatatoSackInteractable* loaded = SackNear(TheWorld(), lay);
    ASSERT_NE(loaded, nullptr) << "the sack came back where it lay";
    const Vec3 at = loaded->PhysicalCenter();
    // Depth is the direction towards the wall, so a sack pushed into it or through it would show
    // here.
    EXPECT_NEAR(at.z, lay.z, 0.05f) << "the loaded sack was pushed through the wall";
    EXPECT_NEAR(at.y, lay.y, 0.05f);
}

// A loaded sack must be a live body. One restored asleep or fixed would stay where it was saved.
TEST_F(ShiftSaveTest, ASackSavedInTheAirFallsWhenLoaded) {
    StartFresh();
    auto& sack = Find<PatatoSackInteractable>("Hall/Sacks/Sack 1");
    // Taken before the sack is lifted, as the height it has to come back down to.
    const Vec3 floor = sack.PhysicalCenter();
    sack.Owner().SetPosition(sack.Owner().Position() + Vec3(0, 1.2f, 0));
    // Saved with no frame in between, so the file holds the raised position.
    ASSERT_TRUE(Manager().TrySave()) << Manager().SaveProblemText();
    ASSERT_TRUE(Reload(0));
    RunFor(2s);
    const PatatoSackInteractable* loaded = SackNear(TheWorld(), floor);
    ASSERT_NE(loaded, nullptr) << "the sack came back below where it was saved";
    // The sack was lifted by 1.2 m, so one still hanging would be far above this bound; 0.3 m
    // leaves room for it to land tilted.
    EXPECT_LT(loaded->PhysicalCenter().y, floor.y + 0.3f) << "the loaded sack hangs in the air";
}
