// Potatoes on their way to the hatch when the shift is saved: afloat along the camp's channel and one
// already inside the hatch's trigger. Reloading the save and letting the water finish must end where a
// shift that was never saved ends: each potato paid once, the same money, sales and quest progress.
#include "potatoes/delivery/clean_peel.h"
#include "potatoes/delivery/potato_delivery_zone.h"
#include "shift_save_fixture.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

/// Along the channel's centre line in the hall, from the basin's end to just short of the hatch.
const Vec3 Afloat[] = {{10, 0.27f, 5.2f}, {10, 0.27f, 3.4f}, {10, 0.27f, 1.6f}, {10, 0.27f, 0.0f}, {10, 0.27f, -1.0f}};
/// The middle of the hatch's trigger.
const Vec3 InTheHatch{10, 0.25f, -1.75f};
constexpr int Potatoes = int(std::size(Afloat)) + 1;

/// What a shift ends with once the water has carried everything off.
struct Outcome {
    int64_t balance = 0, earned = 0;
    int32_t sold = 0, expectedTotal = 0;
    std::string quest;

    bool operator==(const Outcome&) const = default;
    std::string Text() const {
        return fmt::format("balance {}, earned {}, sold {}, expected {}, quests {}", balance, earned, sold,
                           expectedTotal, quest);
    }
};

class AfloatSaveTest : public ShiftSaveTest {
protected:
    PotatoPileActivator& Activator() { return *TheWorld().Find<PotatoPileActivator>(); }

    /// A fresh shift on the page that counts sales, its count's baseline taken.
    void BeginOnTheDeliveryPage() {
        ASSERT_TRUE(
            RunUntil([this] { return Activator().IsMobileCarveReady() && Activator().ExpectedTotal() >= 0; }, 20s));
        for (QuestId page : {QuestId::Reveille, QuestId::SackRun, QuestId::FirstCut, QuestId::WarmUp})
            QuestManager::Instance()->DebugCompletePage(page);
        RunFrames(2);
        ASSERT_EQ(QuestManager::Instance()->ActiveQuest()->id, QuestId::Deliver);
    }

    /// A potato of the pile, peeled clean, put down at `at` as the activator puts live ones.
    void PutClean(const Vec3& at) {
        PotatoPileStore& store = Find<PotatoPileRenderer>("/Great pile").Store();
        std::vector<PileInstance> taken;
        store.TakeNearest(store.Data()->Center(), 4, 1, taken, true);
        PotatoInstance* potato = Activator().SpawnLoaded(at, Quat(1, 0, 0, 0), taken.at(0).scale, false, true, 0);
        ASSERT_NE(potato, nullptr);
        potato->EnsureCarveable(&CleanCarve(*potato));
    }

    /// Five clean potatoes flowing along the channel and a sixth just put inside the hatch's trigger,
    /// before the physics has seen it there.
    void LaunchTheDelivery() {
        for (const Vec3& at : Afloat) ASSERT_NO_FATAL_FAILURE(PutClean(at));
        RunFor(0.4s);
        ASSERT_EQ(PotatoTracker::Instance()->SoldCount(), 0) << "all still on their way";
        ASSERT_NO_FATAL_FAILURE(PutClean(InTheHatch));
    }

    /// Runs until every potato is sold, and a while longer, so that a second payment would show.
    Outcome Finish() {
        const bool sold = RunUntil([] { return PotatoTracker::Instance()->SoldCount() >= Potatoes; }, 40s);
        EXPECT_TRUE(sold) << "sold " << PotatoTracker::Instance()->SoldCount() << " of " << Potatoes;
        RunFor(2s);
        EXPECT_TRUE(Activator().Balances());
        Outcome outcome{EconomyManager::Instance()->Balance(),
                        PotatoTracker::Instance()->TotalEarned(),
                        PotatoTracker::Instance()->SoldCount(),
                        Activator().ExpectedTotal(),
                        {}};
        QuestSaveRecord quests;
        QuestManager::Instance()->Export(quests);
        outcome.quest = fmt::format("active {}, completed {}", quests.activeId, quests.completedIds.size());
        for (const QuestObjectiveRecord& objective : quests.objectives)
            outcome.quest += fmt::format(", {} {}/{}", objective.key, objective.progress, objective.baseline);
        return outcome;
    }

    /// One clean carve for every potato of the run, peeled once.
    static const CarveSnapshot& CleanCarve(PotatoInstance& potato) {
        static std::shared_ptr<CarveSnapshot> clean;
        if (clean) return *clean;
        VoxelPotato& body = potato.EnsureCarveable();
        PeelAllRound(body, 11);
        EXPECT_TRUE(body.IsPeeledClean(0.97f)) << "peeled to " << body.PeeledFraction();
        clean = body.ExportSnapshot();
        return *clean;
    }
};

}  // namespace

TEST_F(AfloatSaveTest, PotatoesAfloatAtTheSaveArePaidOnceAfterTheReload) {
    StartFresh();
    ASSERT_NO_FATAL_FAILURE(BeginOnTheDeliveryPage());
    ASSERT_NO_FATAL_FAILURE(LaunchTheDelivery());
    const Outcome unsaved = Finish();
    ASSERT_EQ(unsaved.sold, Potatoes);

    GameSession::StartFresh = true;
    ASSERT_TRUE(ReloadCovered()) << "a second, fresh shift";
    ASSERT_NO_FATAL_FAILURE(BeginOnTheDeliveryPage());
    ASSERT_NO_FATAL_FAILURE(LaunchTheDelivery());
    const int64_t balance = EconomyManager::Instance()->Balance();
    ASSERT_TRUE(Manager().TrySave()) << Manager().SaveProblemText();
    const Result<SaveSnapshot> saved = ReadSlot(Manager().AutosaveSlot());
    ASSERT_TRUE(saved.Ok());
    EXPECT_EQ(saved.Value().potatoes.size(), size_t(Potatoes)) << "every potato on its way is in the save";
    EXPECT_EQ(saved.Value().statSold, 0);
    EXPECT_EQ(saved.Value().currency, balance);

    ASSERT_TRUE(Reload(Manager().AutosaveSlot()));
    const Outcome reloaded = Finish();
    EXPECT_EQ(reloaded, unsaved) << "reloaded: " << reloaded.Text() << "\nnever saved: " << unsaved.Text();
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
}

TEST_F(AfloatSaveTest, ASaveInTheMomentOfASaleIsRefusedAndTheNextHoldsTheSale) {
    StartFresh();
    ASSERT_NO_FATAL_FAILURE(BeginOnTheDeliveryPage());
    // The sale is paid and counted, and the potato waits to be taken away at the end of the frame.
    std::optional<bool> savedInTheSale;
    const Subscription sale =
        Find<PotatoDeliveryZone>("Delivery/Hatch").Delivered().Subscribe([&](PotatoInstance&, int64_t) {
            savedInTheSale = Manager().TrySave();
        });
    ASSERT_NO_FATAL_FAILURE(PutClean(InTheHatch));
    ASSERT_TRUE(RunUntil([&] { return savedInTheSale.has_value(); }, 2s));
    EXPECT_FALSE(*savedInTheSale);
    EXPECT_EQ(Manager().LastSaveProblem(), "busy");
    EXPECT_FALSE(SaveManager::Slots().Exists(0)) << "nothing written";

    const int64_t balance = EconomyManager::Instance()->Balance();
    ASSERT_TRUE(Manager().TrySave()) << Manager().SaveProblemText();
    const SaveSnapshot saved = ReadSlot(0).Value();
    EXPECT_TRUE(saved.potatoes.empty()) << "the sold potato is gone from the save";
    EXPECT_EQ(saved.statSold, 1);
    EXPECT_EQ(saved.currency, balance);
    ASSERT_TRUE(Reload(0));
    RunFor(2s);
    EXPECT_EQ(PotatoTracker::Instance()->SoldCount(), 1);
    EXPECT_EQ(EconomyManager::Instance()->Balance(), balance);
    EXPECT_TRUE(Activator().Balances());
}
