// The shift played through from its first page as a person plays it, through the devices alone: the
// player walks, aims, reads, rips, pulls, throws and peels. The test looks at the scene only to steer and
// to know when a page is done.
#include "carving/potato_carve_state.h"
#include "engine/locale/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/game_session.h"
#include "frame/player/interactor.h"
#include "frame/shift_loading_overlay.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/hand/potato_attractor.h"
#include "potatoes/hand/potato_bucket.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/peeling/workstation/workstation.h"
#include "potatoes/sacks/patato_sack_interactable.h"
#include "progression/letters/desk_document.h"
#include "progression/letters/letter_archive.h"
#include "progression/market/upgrade_terminal.h"
#include "progression/quests/quest_manager.h"
#include "support/game_fixture.h"
#include "support/steering.h"

#include <memory>

namespace {

// The ways through the camp, on the floor: the office's door into the hall, round the bench to the yard
// shutter and up the pile's foot, and past the basin to the booth.
const Vec3 OfficeDesk{0, 0, 4.1f};
const std::vector<Vec3> OfficeToHall{{1.6f, 0, 3.55f}, {3.4f, 0, 3.55f}};
const Vec3 BySacks{4.9f, 0, 0.4f};
const Vec3 ByBasin{9.2f, 0, 2.2f};
/// A point on the channel's water, a step ahead of the basin.
const Vec3 ChannelAim{10, 0.24f, 1.4f};
const std::vector<Vec3> HallToBooth{{7.6f, 0, 0.2f}, {6.8f, 0, -1.0f}, {6.8f, 0, -2.4f}};
const std::vector<Vec3> HallToYard{{4.4f, 0, 2.3f}, {4.4f, 0, 4.5f},  {4.6f, 0, 5.3f},
                                   {4.6f, 0, 7.5f}, {7.2f, 0, 15.6f}, {7.8f, 0, 17.6f}};
const std::vector<Vec3> YardToBench{
    {7.2f, 0, 15.6f}, {4.6f, 0, 7.5f}, {4.6f, 0, 5.3f}, {4.4f, 0, 4.5f}, {4.4f, 0, 2.3f}};
const std::vector<Vec3> BoothToHall{{6.8f, 0, -1.0f}, {7.6f, 0, 0.2f}};

class PlayThroughTest : public GameTest, public ::testing::WithParamInterface<Difficulty> {
protected:
    void SetUp() override {
        LetterArchive::Clear();
        GameDifficulty::SetCurrent(GetParam());
        StartGame();
        Localization::Main().SelectLocale("en");
        ASSERT_TRUE(RunUntil([] { return !ShiftLoadingOverlay::BlocksGameplay; }, std::chrono::seconds(20)));
        steer = std::make_unique<Steering>(TheWorld(), Input(), [this](int frames) { RunFrames(frames); });
    }
    void TearDown() override {
        LetterArchive::Clear();
        GameDifficulty::SetCurrent(Difficulty::Normal);
        const std::vector<std::string> problems = log.Problems();
        EXPECT_TRUE(problems.empty()) << "a shift played through logs no problem: " << problems.front();
    }

    /// The page being played; empty once the chain is done.
    std::string Page() const {
        const QuestDefinition* page = QuestManager::Instance()->ActiveQuest();
        return page ? std::string(EnumName(page->id)) : std::string();
    }
    bool PlayUntilPageAfter(const std::string& page, std::chrono::seconds limit = std::chrono::seconds(5)) {
        return RunUntil([&] { return Page() != page; }, limit);
    }

    /// Walks to the desk, looks at the clipboard, reads the directive and puts it down with the mouse.
    void ReadDirective() {
        ASSERT_TRUE(steer->WalkTo(OfficeDesk));
        ASSERT_TRUE(steer->AimAt(FindObject("Office/Clipboard")->Position()));
        steer->TapKey(Key::E);
        DeskDocument* document = TheWorld().Find<DeskDocument>();
        ASSERT_TRUE(document && document->IsReading()) << "the directive opens on the use key";
        RunFrames(2);
        steer->ClickAt(document->PutDownButton()->GetComponent<RectTransform>()->ScreenRect().Center());
    }

    /// Walks into the hall, looks at the nearest whole sack and tears it open with the use key.
    void RipSack() {
        ASSERT_TRUE(steer->WalkTo(BySacks));
        PatatoSackInteractable* sack = NearestWholeSack();
        ASSERT_NE(sack, nullptr);
        ASSERT_TRUE(steer->AimAt(sack->Owner().Position() + Vec3(0, 0.3f, 0)));
        RunFrames(2);
        ASSERT_EQ(Focused(), static_cast<IInteractable*>(sack)) << "the sack is under the crosshair";
        steer->TapKey(Key::E);
    }

    PatatoSackInteractable* NearestWholeSack() {
        PatatoSackInteractable* nearest = nullptr;
        float best = 1e9f;
        for (PatatoSackInteractable* sack : TheWorld().FindAll<PatatoSackInteractable>()) {
            const float d = glm::distance(sack->Owner().Position(), steer->Feet());
            if (sack->sack->IsRipped() || sack->sack->IsRipping() || d >= best) continue;
            nearest = sack;
            best = d;
        }
        return nearest;
    }
    /// Pulls loose raw potatoes one at a time from the floor by the sacks and throws each into the raw
    /// box, until `count` lie in it.
    void FeedBench(int count) {
        Workstation& bench = Find<Workstation>("/Hall/Raw box");
        PotatoAttractor& hand = *TheWorld().Find<PotatoAttractor>();
        ASSERT_TRUE(steer->WalkTo(BySacks));
        for (int tries = 0; bench.CountRaw(0.97f) < count && tries < 3 * count; ++tries) {
            if (!RunUntil([&] { return NearestLoose(bench) != nullptr; }, std::chrono::seconds(4))) {
                ASSERT_NE(NearestWholeSack(), nullptr) << "a sack to rip for more potatoes";
                RipSack();
                ASSERT_TRUE(RunUntil([&] { return NearestLoose(bench) != nullptr; }, std::chrono::seconds(6)))
                    << "the ripped sack pours out potatoes to pull";
            }
            PotatoInstance* potato = NearestLoose(bench);
            steer->AimAt(potato->Owner().Position());
            steer->HoldButton(MouseButton::Left, true);
            const bool pulled = RunUntil([&] { return hand.InFlightCount() > 0; }, std::chrono::seconds(2));
            if (pulled) {
                // The hand keeps what it holds while the pull is held; the rotate button throws it.
                RunFor(std::chrono::milliseconds(400));
                steer->AimAt(bench.PourAnchor());
                steer->HoldButton(MouseButton::Right, true);
                RunFrames(1);
                steer->HoldButton(MouseButton::Right, false);
                RunFrames(1);
            }
            steer->HoldButton(MouseButton::Left, false);
            RunFor(std::chrono::milliseconds(1500));
        }
        ASSERT_GE(bench.CountRaw(0.97f), count) << "potatoes thrown land in the raw box";
    }
    PotatoInstance* NearestLoose(const Workstation& bench) {
        PotatoInstance* nearest = nullptr;
        float best = 3.5f;
        for (PotatoInstance* potato : PotatoInstance::All()) {
            const Vec3 at = potato->Owner().Position();
            const float d = glm::distance(at, steer->Eye());
            if (!potato->CanInteract() || potato->IsHeld() || potato->IsParked() || potato->PeelCounted() ||
                bench.RawZoneContains(at) || d >= best)
                continue;
            nearest = potato;
            best = d;
        }
        return nearest;
    }

    /// Steps up to the bench, looks into the raw box, takes up the first potato with the use key and peels
    /// every one in the box by mouse.
    void PeelTheBox() {
        Workstation& bench = Find<Workstation>("/Hall/Raw box");
        ASSERT_TRUE(steer->WalkTo(bench.StandPoint()->Position(), 0.25f));
        ASSERT_TRUE(steer->AimAt(bench.PourAnchor()));
        steer->TapKey(Key::E);
        PeelSession& session = *PeelSession::Instance();
        ASSERT_TRUE(session.IsActive()) << "the bench takes the player on the use key";
        for (int potatoes = 0; session.IsActive() && potatoes < 12; ++potatoes) {
            PotatoInstance* potato = session.Current();
            const int faces = steer->PeelCurrentByMouse();
            ASSERT_TRUE(potato->PeelCounted()) << faces << " faces, " << potato->Carve()->PeeledFraction();
            RunFor(std::chrono::milliseconds(600));
        }
    }

    /// Takes clean potatoes out of the basin one at a time and throws each into the channel, until
    /// `count` more are paid for at the hatch.
    void Deliver(int count) {
        PotatoAttractor& hand = *TheWorld().Find<PotatoAttractor>();
        const Vec3 basin = FindObject("Delivery/Sell basin")->Position();
        const int target = PotatoTracker::Instance()->SoldCount() + count;
        ASSERT_TRUE(steer->WalkTo(ByBasin, 0.25f));
        for (int tries = 0; PotatoTracker::Instance()->SoldCount() < target && tries < 3 * count; ++tries) {
            PotatoInstance* potato = NearestClean(basin);
            if (!potato) break;
            steer->AimAt(potato->Owner().Position());
            steer->HoldButton(MouseButton::Left, true);
            if (RunUntil([&] { return hand.InFlightCount() > 0; }, std::chrono::seconds(2))) {
                RunFor(std::chrono::milliseconds(400));
                steer->AimAt(ChannelAim);
                steer->HoldButton(MouseButton::Right, true);
                RunFrames(1);
                steer->HoldButton(MouseButton::Right, false);
                RunFrames(1);
            }
            steer->HoldButton(MouseButton::Left, false);
            RunFor(std::chrono::seconds(1));
        }
        EXPECT_TRUE(
            RunUntil([&] { return PotatoTracker::Instance()->SoldCount() >= target; }, std::chrono::seconds(15)))
            << "the channel carries every clean potato to the hatch; sold " << PotatoTracker::Instance()->SoldCount();
    }
    PotatoInstance* NearestClean(const Vec3& near) {
        PotatoInstance* nearest = nullptr;
        float best = 1.5f;
        for (PotatoInstance* potato : PotatoInstance::All()) {
            const float d = glm::distance(potato->Owner().Position(), near);
            if (!potato->CanInteract() || potato->IsHeld() || !potato->PeelCounted() || potato->DeliveryCommitted() ||
                d >= best)
                continue;
            nearest = potato;
            best = d;
        }
        return nearest;
    }

    /// Walks up to the booth until its shutter rolls up, opens the terminal with the use key and buys
    /// each row in turn with the mouse, letting the pages catch up between purchases; then closes it.
    void BuyAtBooth(const std::vector<size_t>& rows) {
        ASSERT_TRUE(steer->WalkPath(HallToBooth));
        UpgradeTerminal& terminal = Find<UpgradeTerminal>("Booth/Booth terminal");
        ASSERT_TRUE(steer->AimAt(terminal.Owner().Position()));
        ASSERT_TRUE(
            RunUntil([&] { return Focused() == static_cast<IInteractable*>(&terminal); }, std::chrono::seconds(3)))
            << "the terminal is in reach once the shutter is up";
        steer->TapKey(Key::E);
        ASSERT_TRUE(terminal.IsOpen()) << terminal.Prompt();
        RunFrames(2);
        for (size_t row : rows) {
            ASSERT_TRUE(terminal.Row(row).purchase->Interactable())
                << terminal.Row(row).purchaseLabel->GetText() << " with " << terminal.BalanceText()->GetText();
            steer->ClickAt(terminal.Row(row).purchase->GetComponent<RectTransform>()->ScreenRect().Center());
            RunFrames(3);
        }
        steer->ClickAt(terminal.CloseButton()->GetComponent<RectTransform>()->ScreenRect().Center());
        ASSERT_FALSE(terminal.IsOpen());
        ASSERT_TRUE(steer->WalkPath(BoothToHall));
    }

    /// Rips, feeds, peels and sells until the balance reaches `amount` hundredths.
    void EarnUntil(int64_t amount) {
        for (int rounds = 0; EconomyManager::Instance()->Balance() < amount && rounds < 4; ++rounds) {
            const int potatoes = int((amount - EconomyManager::Instance()->Balance() + 9) / 10);
            ASSERT_NO_FATAL_FAILURE(FeedBench(std::min(potatoes, 6)));
            ASSERT_NO_FATAL_FAILURE(PeelTheBox());
            ASSERT_NO_FATAL_FAILURE(Deliver(std::min(potatoes, 6)));
        }
        ASSERT_GE(EconomyManager::Instance()->Balance(), amount);
    }

    /// Goes out through the yard shutter onto the foot of the pile, takes up the bucket and scoops from
    /// the pile until `count` are in it, then brings them back and pours them into the raw box.
    void ScoopFromPile(int count) {
        ASSERT_TRUE(steer->WalkPath(HallToYard));
        PotatoBucket& bucket = *TheWorld().Find<PotatoBucket>(true);
        steer->TapKey(Key::Digit2);
        RunFrames(10);
        ASSERT_TRUE(bucket.Owner().ActiveInHierarchy()) << "the bucket comes to hand on its key";
        for (int sweep = 0; bucket.StoredCount() < count && sweep < 12; ++sweep) {
            PotatoInstance* potato = NearestLoose(Find<Workstation>("/Hall/Raw box"));
            if (potato) steer->AimAt(potato->Owner().Position());
            steer->HoldButton(MouseButton::Left, true);
            RunFor(std::chrono::seconds(1));
            steer->HoldButton(MouseButton::Left, false);
            RunFrames(1);
        }
        ASSERT_GE(bucket.StoredCount(), count) << "the bucket scoops the pile's live potatoes";
        ASSERT_TRUE(steer->WalkPath(YardToBench));
        Workstation& bench = Find<Workstation>("/Hall/Raw box");
        ASSERT_TRUE(steer->AimAt(bench.PourAnchor()));
        steer->HoldButton(MouseButton::Right, true);
        RunUntil([&] { return bucket.StoredCount() == 0; }, std::chrono::seconds(6));
        steer->HoldButton(MouseButton::Right, false);
        EXPECT_EQ(bucket.StoredCount(), 0) << "the bucket pours into the raw box";
        steer->TapKey(Key::Digit1);
    }

    IInteractable* Focused() { return TheWorld().Find<Interactor>()->Focused(); }

    std::unique_ptr<Steering> steer;
};

TEST_P(PlayThroughTest, ANewShiftIsPlayedThroughByKeyboardAndMouse) {
    ASSERT_EQ(Page(), "Reveille");
    ASSERT_NO_FATAL_FAILURE(ReadDirective());
    ASSERT_TRUE(PlayUntilPageAfter("Reveille"));
    ASSERT_EQ(Page(), "SackRun");
    ASSERT_TRUE(steer->WalkPath(OfficeToHall));
    ASSERT_NO_FATAL_FAILURE(RipSack());
    ASSERT_TRUE(PlayUntilPageAfter("SackRun"));
    ASSERT_EQ(Page(), "FirstCut");
    ASSERT_NO_FATAL_FAILURE(FeedBench(4));
    ASSERT_NO_FATAL_FAILURE(PeelTheBox());
    ASSERT_TRUE(PlayUntilPageAfter("WarmUp"));
    ASSERT_EQ(Page(), "Deliver");
    ASSERT_NO_FATAL_FAILURE(Deliver(3));
    ASSERT_TRUE(PlayUntilPageAfter("Deliver"));
    ASSERT_EQ(Page(), "FirstUpgrade");
    ASSERT_NO_FATAL_FAILURE(BuyAtBooth({0, 1}));
    ASSERT_TRUE(PlayUntilPageAfter("BiggerHands"));
    ASSERT_EQ(Page(), "BucketRun");
    ASSERT_NO_FATAL_FAILURE(EarnUntil(80));
    ASSERT_NO_FATAL_FAILURE(BuyAtBooth({2}));
    ASSERT_NO_FATAL_FAILURE(ScoopFromPile(10));
    ASSERT_TRUE(PlayUntilPageAfter("BucketRun"));
    ASSERT_EQ(Page(), "BigHaul");
    // The quota: the box scooped full again from the pile, peeled and sold, until the last page is done.
    for (int round = 0; Page() == "BigHaul" && round < 4; ++round) {
        if (round > 0) {
            ASSERT_NO_FATAL_FAILURE(ScoopFromPile(10));
        }
        ASSERT_NO_FATAL_FAILURE(PeelTheBox());
        ASSERT_NO_FATAL_FAILURE(Deliver(10));
    }
    EXPECT_TRUE(PlayUntilPageAfter("BigHaul"));
    EXPECT_EQ(Page(), "");
}

INSTANTIATE_TEST_SUITE_P(Difficulty, PlayThroughTest, ::testing::Values(Difficulty::Normal, Difficulty::Hard),
                         [](const ::testing::TestParamInfo<Difficulty>& run) {
                             return run.param == Difficulty::Hard ? "Hard" : "Normal";
                         });

}  // namespace
