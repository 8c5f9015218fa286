// Quest pages as a shift plays them: what each kind of objective counts, when pages move on, and what
// completing one pays.
#include "quest_fixture.h"

namespace {

// Plays short quest chains: each test adds its pages in order, starts a manager over them, then
// feeds the tracker, the upgrades, the archive or the manager and reads back progress, active page
// and balance. Counting and page changes happen inside those calls, so the tests mostly need no
// frame after the start. Many chains end in BigHaul with 99 sales, a page the test cannot finish
// by accident, so that there is still an active page to name.
struct KindCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    ObjectiveKind kind;
    std::string itemId;
    std::function<void(PotatoTracker&, QuestManager&)> once;  ///< One unit of what the objective counts.
};

// Each case gets a fresh world and chain from QuestTest, so no count carries over to the next.
class ObjectiveKindTest : public QuestTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ObjectiveKindTest, CountsItsOwnMeasureAndCompletesThePage) {
    const KindCase& kind = GetParam();
    AddPage(QuestId::Reveille, {Objective(ObjectiveKind::PeelCount, 0)});  // done at once: a page before
    // A target of 2 lets the test see the page half done at 1 before the second unit completes it.
    AddPage(QuestId::WarmUp, {Objective(kind.kind, 2, kind.itemId)});
    AddPage(QuestId::BigHaul, {Objective(ObjectiveKind::SellCount, 99)});
    QuestManager& quests = StartQuests();
    ASSERT_EQ(Active(quests), "WarmUp");
    EXPECT_EQ(quests.GetProgress(0), 0);
    kind.once(*stats, quests);
    EXPECT_EQ(quests.GetProgress(0), 1);
    EXPECT_EQ(Active(quests), "WarmUp");
    kind.once(*stats, quests);
    EXPECT_TRUE(quests.IsCompleted(QuestId::WarmUp));
    EXPECT_EQ(Active(quests), "BigHaul");
}

// One call of `once` has to move the count by exactly 1. That is why EarnMoney delivers at a price
// of 1, where SellCount, which ignores the price, uses 10.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ObjectiveKindTest,
    ::testing::Values(
        KindCase{"PeelCount",
                 ObjectiveKind::PeelCount,
                 {},
                 [](PotatoTracker& tracker, QuestManager&) { tracker.HandlePeeled(TrackedPotato::Stock); }},
        KindCase{"SellCount",
                 ObjectiveKind::SellCount,
                 {},
                 [](PotatoTracker& tracker, QuestManager&) { tracker.HandleDelivered(TrackedPotato::Stock, 10); }},
        KindCase{"EarnMoney",
                 ObjectiveKind::EarnMoney,
                 {},
                 [](PotatoTracker& tracker, QuestManager&) { tracker.HandleDelivered(TrackedPotato::Stock, 1); }},
        KindCase{"SackRipped",
                 ObjectiveKind::SackRipped,
                 {},
                 [](PotatoTracker& tracker, QuestManager&) { tracker.HandleSackRipped(); }},
        KindCase{"SackCount",  // each sack counts once, however many potatoes it holds
                 ObjectiveKind::SackCount,
                 {},
                 [](PotatoTracker&, QuestManager& manager) { manager.packager->OnPackaged.Raise(25); }},
        KindCase{"BucketCarried",
                 ObjectiveKind::BucketCarried,
                 {},
                 [](PotatoTracker&, QuestManager& manager) { manager.HandleBucketCollected(1); }},
        KindCase{"PeelStarted",
                 ObjectiveKind::PeelStarted,
                 {},
                 [](PotatoTracker&, QuestManager& manager) { manager.HandlePeelBegan(); }}),
    [](const ::testing::TestParamInfo<KindCase>& kind) { return std::string(kind.param.name); });

TEST_F(QuestTest, UpgradeObjectivesReadTheNamedUpgradeAndLettersTheArchive) {
    QuestObjective knife = Objective(ObjectiveKind::UpgradeOwned, 1);
    // `Objective` has no parameter for the upgrade, so it is set afterwards.
    knife.upgrade = UpgradeId::KnifeRusty;
    AddPage(QuestId::FirstUpgrade, {knife, Objective(ObjectiveKind::LetterRead, 1, "directive")});
    AddPage(QuestId::BigHaul, {Objective(ObjectiveKind::SellCount, 99)});
    QuestManager& quests = StartQuests();
    upgrades->Levels().Grant(UpgradeId::CarryCapacity, 1);
    EXPECT_EQ(quests.GetProgress(0), 0) << "another upgrade does not count";
    upgrades->Levels().Grant(UpgradeId::KnifeRusty, 1);
    EXPECT_TRUE(quests.IsObjectiveDone(0));
    LetterDefinition directive;
    directive.id = "directive";
    // The record has to exist first: marking a letter the archive does not know raises no event,
    // and the page would stay open.
    LetterArchive::Add("directive");
    LetterArchive::MarkRead(&directive, LetterQuality::Clean);
    EXPECT_EQ(Active(quests), "BigHaul");
    // The line names BigHaul, so it is written after the reading has already moved the page on.
    EXPECT_TRUE(log.Contains("Letter directive read. Quest=BigHaul."));
}

// Three objectives count the same peeling from different points. The plain one starts from the
// count at activation, the other two from the run's start less their offset.
TEST_F(QuestTest, CumulativeObjectivesCountFromActivationOrFromTheRunStart) {
    QuestObjective fromStart = Objective(ObjectiveKind::PeelCount, 10);
    fromStart.countFromRunStart = true;
    fromStart.runStartOffset = 3;
    QuestObjective pastCount = fromStart;
    pastCount.runStartOffset = 8;
    AddPage(QuestId::Reveille, {Objective(ObjectiveKind::SellCount, 1)});
    AddPage(QuestId::WarmUp, {Objective(ObjectiveKind::PeelCount, 10), fromStart, pastCount});
    QuestManager& quests = StartQuests();
    // These five fall while Reveille is active. WarmUp then opens with 5 - 5 = 0, 5 - 3 = 2, and 5
    // - 8 = -3, which is held at 0.
    Peel(5);
    Sell(1);
    ASSERT_EQ(Active(quests), "WarmUp");
    EXPECT_EQ(quests.GetProgress(0), 0) << "peeled before the page opened";
    EXPECT_EQ(quests.GetProgress(1), 2) << "the run's five less the three earlier pages asked for";
    EXPECT_EQ(quests.GetProgress(2), 0) << "never below zero";
    Peel(1);
    // The run now stands at 6, so the plain objective has 6 - 5 = 1 and the offset one 6 - 3 = 3.
    EXPECT_EQ(quests.GetProgress(0), 1);
    EXPECT_EQ(quests.GetProgress(1), 3);
}

TEST_F(QuestTest, EventCountersAndFlagsOfAnotherPageAreLost) {
    QuestObjective flag = Objective(ObjectiveKind::Flag, 1, "booth_open");
    AddPage(QuestId::Deliver, {Objective(ObjectiveKind::SellCount, 1)});
    AddPage(QuestId::FirstUpgrade, {flag, Objective(ObjectiveKind::BucketCarried, 3)});
    QuestManager& quests = StartQuests();
    // Reported while Deliver is active, which has no use for either. Unlike the run's totals,
    // flags and bucket counts are not there for the page that follows.
    quests.ReportFlag("booth_open");
    quests.HandleBucketCollected(3);
    Sell(1);
    ASSERT_EQ(Active(quests), "FirstUpgrade");
    EXPECT_EQ(quests.GetProgress(0), 0);
    EXPECT_EQ(quests.GetProgress(1), 0);
    quests.ReportFlag("booth_open");
    // Adds the amount carried, 2 of the 3 wanted, so the page stays active and its progress can
    // still be read.
    quests.HandleBucketCollected(2);
    EXPECT_TRUE(quests.IsObjectiveDone(0));
    EXPECT_EQ(quests.GetProgress(1), 2);
}

TEST_F(QuestTest, RewardsArePaidOnceBeforeTheCompletionIsAnnounced) {
    // Asks for five levels, but the fixture's ladder has three steps, 0 to 2, so the grant stops
    // at 2.
    QuestReward knife{RewardKind::UpgradeLevel, 5, UpgradeId::KnifeRusty};
    AddPage(QuestId::Reveille, {Objective(ObjectiveKind::SellCount, 1)},
            {Money(500), {RewardKind::UpgradeLevel, 0, UpgradeId::CarryCapacity}, Money(-3), knife, {}});
    AddPage(QuestId::BigHaul, {Objective(ObjectiveKind::SellCount, 99)});
    QuestManager& quests = StartQuests();
    // Takes the balance inside the completion event, so a reward paid after the announcement would
    // show up here as 0.
    std::vector<int64_t> balanceAtCompletion;
    subscriptions.Add(quests.QuestCompleted().Subscribe(
        [&](const QuestDefinition&) { balanceAtCompletion.push_back(account->Balance()); }));
    Sell(1);
    // Exactly 500 also shows that the reward of -3 took nothing away and the blank one added
    // nothing.
    EXPECT_EQ(balanceAtCompletion, std::vector<int64_t>{500}) << "sales earn nothing here; the reward does";
    EXPECT_EQ(upgrades->Levels().Level(UpgradeId::KnifeRusty), 2) << "granted up to the top of the ladder";
    EXPECT_EQ(upgrades->Levels().Level(UpgradeId::CarryCapacity), 0);
    // Reveille is already complete, so this must neither pay nor announce it again.
    quests.DebugCompletePage(QuestId::Reveille);
    quests.CompletePage();  // BigHaul, once
    // No page is active any more, so this call changes nothing and the count of completions stays
    // at 2.
    quests.CompletePage();
    EXPECT_EQ(account->Balance(), 500);
    EXPECT_EQ(balanceAtCompletion.size(), 2u);
    EXPECT_TRUE(quests.AllDone());
    EXPECT_EQ(quests.ActiveQuest(), nullptr);
}

TEST_F(QuestTest, ObjectivesCompleteInOrderAndAListenerThatMovesThePageEndsThePass) {
    AddPage(QuestId::Reveille, {Objective(ObjectiveKind::PeelCount, 1), Objective(ObjectiveKind::PeelCount, 1)});
    AddPage(QuestId::SackRun, {Objective(ObjectiveKind::PeelCount, 2), Objective(ObjectiveKind::PeelCount, 2)});
    AddPage(QuestId::BigHaul, {Objective(ObjectiveKind::SellCount, 99)});
    QuestManager& quests = StartQuests();
    std::vector<std::string> journal;
    subscriptions.Add(quests.ObjectiveCompleted().Subscribe([&](const QuestDefinition& page, int32_t index) {
        journal.push_back(std::string(EnumName(page.id)) + " " + std::to_string(index));
        // Moves the page from inside the manager's own pass over the objectives. Only SackRun does
        // this, so Reveille shows the ordinary order first.
        if (page.id == QuestId::SackRun) quests.DebugCompletePage(QuestId::SackRun);
    }));
    subscriptions.Add(quests.ProgressChanged().Subscribe([&] { journal.push_back("progress " + Active(quests)); }));
    Peel(1);
    // Both objectives are reported before the page's progress, and progress is raised once more
    // after the next page has opened.
    EXPECT_EQ(journal, (std::vector<std::string>{"Reveille 0", "Reveille 1", "progress Reveille", "progress SackRun"}));
    // Brings SackRun to 1 of 2, as its count began when it opened; the journal is then cleared so
    // that only the finishing peel is compared.
    Peel(1);
    journal.clear();
    Peel(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"SackRun 0", "progress BigHaul"}))
        << "the listener completed SackRun: its second objective and its progress are never reported";
}

TEST_F(QuestTest, AnEmptyPageCompletesAtOnceAndNoChainIsAFinishedOne) {
    // With no objective left to meet, the page is complete as soon as the chain starts, and it
    // still pays its reward.
    AddPage(QuestId::Reveille, {}, {Money(20)});
    AddPage(QuestId::BigHaul, {Objective(ObjectiveKind::SellCount, 1)});
    QuestManager& quests = StartQuests();
    EXPECT_EQ(Active(quests), "BigHaul");
    EXPECT_EQ(account->Balance(), 20);
    quests.chain = {};
    EXPECT_TRUE(quests.AllDone());
    EXPECT_EQ(quests.ActiveQuest(), nullptr);
    // The counters still report sales to a manager without a chain; the test passes if that does
    // no harm.
    Sell(3);
}

TEST_F(QuestTest, TheRotPotatoIsAskedForOncePerPage) {
    // `AddPage` returns the page the chain itself holds, so the fields set below reach the
    // manager.
    QuestDefinition& rot = AddPage(QuestId::SteadyHands, {Objective(ObjectiveKind::SellCount, 1)});
    rot.plantRot = true;
    rot.plantRotOnPotato = 8;
    QuestManager& quests = StartQuests();
    Peel(6);
    EXPECT_FALSE(QuestManager::PlantRotInNextPotato);
    // The seventh peel raises the flag, so that the next potato, the eighth, is the one with rot.
    Peel(1);
    EXPECT_TRUE(QuestManager::PlantRotInNextPotato);
    // Clears the flag as if the potato had been planted. The page is still active and the count
    // goes on to 8, yet neither the peel nor the recount may raise it again.
    QuestManager::PlantRotInNextPotato = false;
    Peel(1);
    quests.Recompute();
    EXPECT_FALSE(QuestManager::PlantRotInNextPotato);
}

}  // namespace
