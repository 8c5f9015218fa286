/*
 * Checks the shift's account: what changes the balance, which events follow and in what order, and
 * where the sums stop. Each test starts with the fixture's account, and `Watch` writes its events
 * into `journal`, so one comparison covers their kind, order and number. Tests that need another
 * starting balance first remove that account, as only one can stand at a time.
 */
#include "potatoes/economy/economy_manager.h"

#include "economy_fixture.h"

#include <limits>

namespace {
constexpr int64_t Most = std::numeric_limits<int64_t>::max();
constexpr int64_t Least = std::numeric_limits<int64_t>::min();

TEST_F(EconomyTest, IncomeRaisesItsEventsOnceInOrderAndNothingForNoAmount) {
    Watch(*account);
    account->AddIncome(0, {});
    account->AddIncome(-40, {});
    EXPECT_TRUE(journal.empty());
    account->AddIncome(30, {1, 0, 2});
    EXPECT_EQ(account->Balance(), 30);
    EXPECT_EQ(journal, (std::vector<std::string>{"income 30", "balance 30"}));
}

TEST_F(EconomyTest, ASpendIsTakenOnlyWhenTheBalanceCoversIt) {
    struct Case {
        int64_t amount;
        bool spent;
        int64_t balanceAfter;
        std::vector<std::string> events;
    };
    // Spending nothing succeeds silently, and a negative amount is refused and not turned into
    // income.
    const Case cases[] = {
        {0, true, 50, {}},
        {51, false, 50, {}},
        {-5, false, 50, {}},
        {50, true, 0, {"balance 0", "spent 50"}},
    };
    for (const Case& c : cases) {
        account->SetBalance(50);
        Watch(*account);
        journal.clear();
        EXPECT_EQ(account->TrySpend(c.amount), c.spent) << c.amount;
        EXPECT_EQ(account->Balance(), c.balanceAfter) << c.amount;
        EXPECT_EQ(journal, c.events) << c.amount;
        // Without this each round would add another set of listeners and the journal would hold
        // every event more than once.
        subscriptions.Clear();
    }
}

TEST_F(EconomyTest, AFineMayLeaveDebtAndASavedBalanceIsKeptAsItWas) {
    account->SetBalance(20);
    Watch(*account);
    account->Fine(70);
    EXPECT_EQ(account->Balance(), -50);
    // The event carries the whole fine of 70, not just the 20 that were there.
    EXPECT_EQ(journal, (std::vector<std::string>{"balance -50", "spent 70"}));
    journal.clear();
    account->SetBalance(-300);
    EXPECT_EQ(account->Balance(), -300);
    EXPECT_EQ(journal, (std::vector<std::string>{"balance -300"})) << "a restore is neither income nor spending";
}

TEST_F(EconomyTest, SumsStopAtTheEndsOfTheRange) {
    account->SetBalance(Most - 5);
    account->AddIncome(100, {});
    EXPECT_EQ(account->Balance(), Most);
    account->AddIncome(Most, {});
    EXPECT_EQ(account->Balance(), Most);
    account->SetBalance(Least + 1);
    // Least + 1 - Most lies far below the range, so the balance stops at its lower end and does
    // not wrap round to a positive one.
    account->Fine(Most);
    EXPECT_EQ(account->Balance(), Least);
    EXPECT_FALSE(account->TrySpend(1));
}

TEST_F(EconomyTest, AShiftStartsAtItsAuthoredBalanceButNeverInDebt) {
    world.Destroy(account->Owner());
    RunFrame();
    ASSERT_EQ(EconomyManager::Instance(), nullptr);
    // `Create` fills the field before the component wakes, which is when the starting balance is
    // taken.
    EconomyManager& indebted = Create<EconomyManager>("Indebted", [](EconomyManager& e) { e.startingBalance = -90; });
    EXPECT_EQ(indebted.Balance(), 0);
    world.Destroy(indebted.Owner());
    RunFrame();
    EconomyManager& funded = Create<EconomyManager>("Funded", [](EconomyManager& e) { e.startingBalance = 120; });
    EXPECT_EQ(funded.Balance(), 120);
}

TEST_F(EconomyTest, ASecondAccountRemovesItsOwnObject) {
    const Ref<SceneObject> second(Create<EconomyManager>("Second", [](EconomyManager&) {}).Owner());
    RunFrame();
    EXPECT_FALSE(second) << "destroyed at the end of the frame";
    EXPECT_EQ(EconomyManager::Instance(), account);
}
}  // namespace
