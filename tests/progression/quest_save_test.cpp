// The quest state of a saved shift: written, read back into the chain as it is now, and survived when
// the record is damaged or comes from another build of the chain.
#include "quest_fixture.h"

#include <limits>

namespace {

// Plays a short chain into its third page, exports the quest state and destroys the manager, then
// starts a second manager in the same world and imports the record, either whole or altered. The
// counts of peels and sales live outside the manager and run on across the swap, so progress after
// an import can be worked out from a count and a saved baseline. Played() adds the pages that
// Restore() builds on, so it comes first; a test that skips it adds its own page and fills the
// record by hand.
class QuestSaveTest : public QuestTest {
protected:
    /// The camp's first pages, the third active with one sale made.
    void AddCampPages() {
        // One peel finishes this page and one ripped sack the next, so Played() reaches the third
        // page with a single action each.
        AddPage(QuestId::Reveille, {Objective(ObjectiveKind::PeelCount, 1)});
        AddPage(QuestId::SackRun, {Objective(ObjectiveKind::SackRipped, 1)});
        QuestObjective knife = Objective(ObjectiveKind::UpgradeOwned, 1);
        knife.upgrade = UpgradeId::KnifeRusty;
        AddPage(QuestId::Deliver,
                {Objective(ObjectiveKind::SellCount, 3), Objective(ObjectiveKind::Flag, 1, "booth"), knife});
        // Gives the chain somewhere to go once Deliver is done, and its 25 sales set how long a
        // test must play to reach the end.
        AddPage(QuestId::BigHaul, {Objective(ObjectiveKind::SellCount, 25)});
    }
    QuestSaveRecord Played() {
        AddCampPages();
        QuestManager& quests = StartQuests();
        Peel(1);
        stats->HandleSackRipped();
        Sell(1);
        quests.ReportFlag("booth");
        QuestSaveRecord record;
        // Exported before the manager is destroyed; a frame then runs before a second manager can
        // start on the same chain.
        quests.Export(record);
        world.Destroy(quests.Owner());
        RunFrame();
        return record;
    }
    /// A second manager over the same chain, restored from `record` after its start, as a load does.
    QuestManager& Restore(const QuestSaveRecord* record) {
        QuestManager& quests = StartQuests();
        quests.SuspendForLoad();
        // Subscribed after the start and before the import, so that the counters show what the
        // import raises and not what starting the chain raised.
        subscriptions.Add(quests.ActiveQuestChanged().Subscribe([this] { ++pageChanges; }));
        subscriptions.Add(quests.ObjectiveCompleted().Subscribe([this](const QuestDefinition&, int32_t) { ++done; }));
        quests.Import(record);
        return quests;
    }

    // Later play adds to these as well, so a test reads them right after Restore().
    int pageChanges = 0, done = 0;
};

TEST_F(QuestSaveTest, ARecordCarriesThePageItsProgressAndWhatWasDone) {
    const QuestSaveRecord record = Played();
    EXPECT_EQ(record.activeId, uint8_t(QuestId::Deliver));
    EXPECT_EQ(record.completedIds, (std::vector<uint8_t>{uint8_t(QuestId::Reveille), uint8_t(QuestId::SackRun)}));
    // An entry is key, progress and baseline, in the order of the page's objectives. The upgrade
    // objective has its upgrade after the colon; the flag's key does not carry the flag's name.
    EXPECT_EQ(record.objectives, (std::vector<QuestObjectiveRecord>{{"1:", 1, 0}, {"12:", 1, 0}, {"5:12", 0, 0}}));
    QuestManager& quests = Restore(&record);
    EXPECT_EQ(Active(quests), "Deliver");
    EXPECT_EQ(quests.GetProgress(0), 1);
    EXPECT_TRUE(quests.IsObjectiveDone(1)) << "the flag reported before the save";
    EXPECT_FALSE(quests.IsObjectiveDone(2));
    // The import lands two pages past the start but announces only the page it ends on.
    EXPECT_EQ(pageChanges, 1);
    EXPECT_EQ(done, 0) << "what was done before the save is not announced again";
    // One saved sale and two more make the 3 that are asked for. The flag stands from the record,
    // so the upgrade is the last objective missing.
    Sell(2);
    upgrades->Levels().Grant(UpgradeId::KnifeRusty, 1);
    EXPECT_EQ(Active(quests), "BigHaul");
}

TEST_F(QuestSaveTest, APageInsertedBeforeTheSavedOneCountsAsDone) {
    QuestSaveRecord record = Played();
    // The last argument is the place in the chain: index 2 puts this page between SackRun and
    // Deliver, while Marathon, given no place, goes to the end.
    AddPage(QuestId::WarmUp, {Objective(ObjectiveKind::PeelCount, 50)}, {}, 2);
    AddPage(QuestId::Marathon, {Objective(ObjectiveKind::PeelCount, 50)});
    QuestManager& quests = Restore(&record);
    EXPECT_EQ(Active(quests), "Deliver");
    EXPECT_TRUE(quests.IsCompleted(QuestId::WarmUp)) << "a saved place in the chain implies every page before";
    EXPECT_FALSE(quests.IsCompleted(QuestId::Marathon));
    // With neither an id nor an old index, only the completed list is left, and it names Reveille
    // and SackRun. WarmUp counted as done after the first import, so this also shows that a second
    // import replaces the state instead of adding to it.
    record.activeId = QuestSaveRecord::NoPage;
    record.legacyActiveIndex = -1;
    quests.Import(&record);
    EXPECT_EQ(Active(quests), "WarmUp") << "no page named: the first one not listed as done";
}

// Two objectives of one kind share the key "0:", so the key alone cannot pair them with their
// entries; the first entry belongs to the first objective, the second to the second.
TEST_F(QuestSaveTest, ObjectivesWithOneKeyAreRestoredInTheirOrder) {
    AddPage(QuestId::Reveille, {Objective(ObjectiveKind::PeelCount, 5), Objective(ObjectiveKind::PeelCount, 9)});
    QuestSaveRecord record;
    record.activeId = uint8_t(QuestId::Reveille);
    record.objectives = {{"0:", 2, 0}, {"0:", 7, 1}};
    // The total is 8 before the manager exists: 8 - 0 = 8 and 8 - 1 = 7. The second objective
    // wants 9, which keeps the page active while its progress is read.
    Peel(8);
    QuestManager& quests = Restore(&record);
    EXPECT_EQ(quests.GetProgress(0), 8) << "counted from the saved baseline 0";
    EXPECT_EQ(quests.GetProgress(1), 7) << "counted from the saved baseline 1";
}

struct BadRecord {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Edits a good record in place, so a case changes only the part it is about.
    std::function<void(QuestSaveRecord&)> damage;
};

// Uses WithParamInterface because the fixture already derives from a test class; TestWithParam
// would bring in a second one.
class DamagedQuestRecordTest : public QuestSaveTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(DamagedQuestRecordTest, ImportsIntoAPlayableChain) {
    QuestSaveRecord record = Played();
    GetParam().damage(record);
    QuestManager& quests = Restore(&record);
    ASSERT_NE(quests.ActiveQuest(), nullptr) << "a page is still to be played";
    // Play on as a player would, far enough for every page of the chain.
    for (int round = 0; round < 40 && !quests.AllDone(); ++round) {
        // A round does every action the chain asks for, whichever page the import chose. Even from
        // the first page, 3 rounds reach BigHaul and 25 more finish it, so 40 are enough, and a
        // stuck chain fails instead of looping forever.
        Peel(1);
        stats->HandleSackRipped();
        Sell(1);
        quests.ReportFlag("booth");
        upgrades->Levels().Grant(UpgradeId::KnifeRusty, 1);
    }
    EXPECT_TRUE(quests.AllDone()) << "stuck on " << Active(quests);
}

// -Huge still fits the type, but a count minus it does not: 1 - (-Huge) is one past the maximum.
constexpr int64_t Huge = std::numeric_limits<int64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Records, DamagedQuestRecordTest,
    ::testing::Values(BadRecord{"UnknownActivePage", [](QuestSaveRecord& saved) { saved.activeId = 200; }},
                      BadRecord{"LegacyIndexOutside",
                                [](QuestSaveRecord& saved) { saved.activeId = 201, saved.legacyActiveIndex = 99; }},
                      BadRecord{"UnknownCompletedPages",
                                [](QuestSaveRecord& saved) {
                                    // Drops the two finished pages and repeats one id, while the
                                    // active page still says Deliver.
                                    saved.completedIds = {250, 251, 7, 7, 7};
                                }},
                      BadRecord{"EveryPageCompleted",
                                [](QuestSaveRecord& saved) {
                                    saved.completedIds.clear();
                                    // The counter is an int because a uint8_t would wrap to 0
                                    // before reaching 256 and the loop would not end.
                                    for (int id = 0; id < 256; ++id) saved.completedIds.push_back(uint8_t(id));
                                    // The list holds 0 to 255 in order, so a page's id is also its
                                    // index. Leaving out BigHaul keeps one page to play; the
                                    // active id still names Deliver, which is listed as done.
                                    saved.completedIds.erase(saved.completedIds.begin() + int(QuestId::BigHaul));
                                }},
                      BadRecord{"UnknownKeys",
                                [](QuestSaveRecord& saved) {
                                    // "5:" resembles the page's "5:12" but lacks the upgrade, so
                                    // it matches none of its keys.
                                    saved.objectives = {{"99:zz", 5, 5}, {"", 1, 1}, {"5:", 1, 0}};
                                }},
                      BadRecord{"AbsurdProgress",
                                [](QuestSaveRecord& saved) {
                                    // Spoils the flag's entry too, which the rounds of play make
                                    // good by reporting the flag again.
                                    for (QuestObjectiveRecord& entry : saved.objectives) entry.progress = -Huge;
                                }},
                      BadRecord{"AbsurdBaselines",
                                [](QuestSaveRecord& saved) {
                                    // Taken as it stands, this baseline would put progress far
                                    // below zero and out of any player's reach.
                                    for (QuestObjectiveRecord& entry : saved.objectives) entry.baseline = Huge;
                                }},
                      BadRecord{"NegativeBaselines",
                                [](QuestSaveRecord& saved) {
                                    for (QuestObjectiveRecord& entry : saved.objectives)
                                        entry.baseline = -Huge, entry.progress = Huge;
                                }}),
    [](const ::testing::TestParamInfo<BadRecord>& bad) { return std::string(bad.param.name); });

TEST_F(QuestSaveTest, AnAbsurdBaselineNeitherBlocksNorFinishesAnObjective) {
    QuestSaveRecord record = Played();
    record.objectives[0].baseline = Huge;
    QuestManager& quests = Restore(&record);
    EXPECT_FALSE(quests.IsObjectiveDone(0));
    // The total is now 2. The answer 1 shows that the baseline was reset to the 1 sale made before
    // the import, and that the saved progress was not added on top.
    Sell(1);
    EXPECT_EQ(quests.GetProgress(0), 1) << "counted from the sales made so far";
}

}  // namespace
