// Sacks: their potatoes counted once and poured out only through the pile's detached stock, the tear
// and spill as authored, and the guards that keep a sack from tearing twice or while carried.
#include "potatoes/pile/pile_activator_fixture.h"
#include "potatoes/sacks/patato_sack_interactable.h"

namespace {
// Places sacks beside a small pile, tears them by hand or feeds from them, and follows their
// potatoes through the activator's counts. A potato in a sack is part of the detached count and
// becomes an active one when it is poured, while the expected total stays the same. One test
// drives the bare PatatoSack with a spawn hook instead, to see the place and frame of each potato.
// Frames must run after a sack is placed before its stock shows in the activator.
class SackTest : public PileActivatorTest {
protected:
    // The count is written after the template is instantiated but before a frame runs, and the
    // activator shows it as detached stock after the first frame.
    PatatoSackInteractable& PlaceSack(const Vec3& at, int32_t count) {
        std::string error;
        const AssetRef<Template> sackTemplate = Templates::Load("props/sack", error);
        SceneObject* made = sackTemplate ? Templates::Instantiate(*sackTemplate, at, {1, 0, 0, 0}) : nullptr;
        EXPECT_NE(made, nullptr) << error;
        auto& sack = *made->GetComponent<PatatoSackInteractable>();
        sack.initialPotatoCount = count;
        return sack;
    }

    /// Runs until `done`, checking the count after every frame.
    bool RunBalanced(const std::function<bool()>& done, std::chrono::duration<double> limit) {
        // Stays false once a frame is out of balance, so a count that is wrong for one frame and
        // then recovers still fails the run.
        bool balanced = true;
        const bool held = RunUntil(
            [&] {
                // Checked before done() is asked, so the frame that ends the run is checked too.
                balanced = balanced && Balanced();
                return done();
            },
            limit);
        return held && balanced;
    }
};

TEST_F(SackTest, ARippedSackPoursEveryPotatoThroughThePileAndGoes) {
    MakePile(4, {0, 0, 10});
    PatatoSackInteractable& sack = PlaceSack({0, 0, 1.5f}, 30);
    marker->SetPosition({0, 0, 1.5f});  // The player stands by, so the spilled potatoes stay live.
    RunFrames(1);
    EXPECT_EQ(activator->DetachedCount(), 30);
    EXPECT_EQ(sack.RemainingPotatoes(), 30);
    ASSERT_TRUE(WarmUp());
    RunFor(std::chrono::milliseconds(300));
    // The sack's 30 and the pile's 16 make 46.
    EXPECT_EQ(activator->ExpectedTotal(), 46);

    int ripped = 0;
    // The subscription lives to the end of the test, so a second tear at a later time would raise
    // the count to 2.
    const Subscription counting =
        PatatoSackInteractable::OnAnyRipped().Subscribe([&](PatatoSackInteractable&) { ++ripped; });
    // Turns false once the object is destroyed, which is how the wait below sees the sack go. The
    // plain sack reference must not be used after that.
    const Ref<SceneObject> sackObject(sack.Owner());
    ASSERT_TRUE(sack.RipByHand(false));
    EXPECT_FALSE(sack.RipByHand(false)) << "the lift has begun";
    EXPECT_TRUE(RunBalanced([&] { return !sackObject; }, std::chrono::seconds(20)));
    EXPECT_EQ(ripped, 1);
    // The 30 potatoes have changed sides: none is left in detached stock and 30 are active, so the
    // total is unchanged.
    EXPECT_EQ(activator->DetachedCount(), 0);
    EXPECT_EQ(activator->ActiveCount(), 30);
    EXPECT_EQ(PatatoSackInteractable::LiveCount(), 0);

    // A sack that joins after the count was taken brings its potatoes into the total.
    PlaceSack({1, 0, 1.5f}, 12);
    RunFor(std::chrono::milliseconds(300));
    // 46 from before plus the new sack's 12.
    EXPECT_EQ(activator->ExpectedTotal(), 58);
    EXPECT_TRUE(Balanced());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SackTest, ATornSackWaitsForBudgetAndNeverDropsItsCountWithoutAPotato) {
    // A limit of zero active potatoes leaves no room for a spill, so the tear can start but
    // nothing can come out.
    MakePile(4, {0, 0, 10}, [](PotatoPileActivator& a) { a.maxActive = 0; });
    PatatoSackInteractable& sack = PlaceSack({0, 0, 1.5f}, 12);
    ASSERT_TRUE(WarmUp());
    ASSERT_TRUE(sack.RipByHand(false));
    RunFor(std::chrono::seconds(4));
    EXPECT_TRUE(sack.RipStarted());
    EXPECT_EQ(sack.RemainingPotatoes(), 12);
    EXPECT_EQ(activator->DetachedCount(), 12);
    // Raising the limit is enough: the sack is not ripped again, and its 12 potatoes move from
    // detached to active while the balance holds in every frame.
    activator->maxActive = 120;
    EXPECT_TRUE(RunBalanced([&] { return activator->ActiveCount() == 12; }, std::chrono::seconds(5)));
    EXPECT_EQ(activator->DetachedCount(), 0);
}

TEST_F(SackTest, ASackPoursFromEachMouthInTurnAtItsPerFrameLimitOnceTheTearIsOver) {
    struct Case {
        int32_t maxSpawnsPerFrame, perFrame;
    };
    // A limit of 0 still lets one potato out per frame, so it can't hold a sack's contents back
    // for good.
    for (const Case& c : {Case{0, 1}, Case{3, 3}}) {
        SceneObject& root = TheWorld().CreateObject("Sack");
        std::vector<Vec3> mouths{{1, 1, 0}, {2, 1, 0}, {3, 1, 0}};
        PatatoSack& sack = root.AddComponent<PatatoSack>();
        for (const Vec3& at : mouths) {
            SceneObject& mouth = TheWorld().CreateObject("Mouth", &root);
            mouth.SetPosition(at);
            sack.spillPoints.emplace_back(mouth);
        }
        sack.SetSpillCount(7);
        // The tear is still running after five frames and is over by the seventh, so the counts of
        // frames below depend on this duration.
        sack.rippingDuration = 0.1f;
        sack.spillRateMultiplier = 0;  // No credit: only the end of the tear lets them out.
        sack.maxSpawnsPerFrame = c.maxSpawnsPerFrame;
        std::vector<Vec3> spawned;
        SceneObject& dummy = TheWorld().CreateObject("Spilled");
        RigidBody& body = dummy.AddComponent<RigidBody>();
        // Records where each potato would appear and hands back the same body every time, so the
        // order of the mouths can be read from the list.
        sack.SpawnOverride = [&](const Vec3& at, const Quat&) {
            spawned.push_back(at);
            return &body;
        };
        sack.Rip();
        RunFrames(5);
        EXPECT_TRUE(spawned.empty()) << "nothing before the tear is over";
        RunFrames(2);
        ASSERT_FALSE(spawned.empty());
        const size_t first = spawned.size();
        RunFrames(1);
        // The last frame may have less than a full share left: with a limit of 3 and 6 already
        // out, min(3, 7 - 6) expects 1.
        EXPECT_EQ(spawned.size() - first, static_cast<size_t>(std::min(c.perFrame, 7 - static_cast<int>(first))));
        RunFrames(10);
        ASSERT_EQ(spawned.size(), 7u);
        // Potatoes go to mouths 0, 1, 2, 0, 1, 2, 0, so the first mouth pours three and the others
        // two each.
        for (size_t i = 0; i < spawned.size(); ++i) EXPECT_EQ(spawned[i], mouths[i % 3]) << "potato " << i;
        EXPECT_TRUE(sack.IsRipped());
        EXPECT_FALSE(sack.IsRipping());
        // The spawn hook refers to locals of this pass, so the sack is destroyed and a frame is
        // run before they go out of scope.
        TheWorld().Destroy(root);
        TheWorld().Destroy(dummy);
        RunFrames(1);
    }
}

TEST_F(SackTest, ASackTearsOnlyWhenLooseFullAndCountedAndAHolderTakesWhatIsLeft) {
    MakePile(2, {0, 0, 10});
    PatatoSackInteractable& empty = PlaceSack({0, 0, 1.5f}, 0);
    PatatoSackInteractable& carried = PlaceSack({1, 0, 1.5f}, 12);
    PatatoSackInteractable& fed = PlaceSack({2, 0, 1.5f}, 12);
    RunFrames(1);
    EXPECT_EQ(PatatoSackInteractable::LiveCount(), 3);
    // A negative count is taken as zero, and a sack with nothing in it refuses to tear.
    empty.Initialize(-5, activator);
    EXPECT_EQ(empty.RemainingPotatoes(), 0);
    EXPECT_FALSE(empty.RipByHand(false)) << "nothing in it";

    carried.BeginCarry();
    EXPECT_TRUE(carried.IsCarried());
    EXPECT_FALSE(carried.RipByHand(false));
    carried.EndCarry({0, 0, 0});
    EXPECT_TRUE(carried.CanInteract());

    // Dispensing and carrying shut each other out: once dispensing has begun, BeginCarry leaves
    // the sack where it is.
    ASSERT_TRUE(fed.BeginDispense());
    fed.BeginCarry();
    EXPECT_FALSE(fed.IsCarried()) << "a tearing sack is not picked up";
    // A request for more than the sack holds gets what is there, 12 of the 50 asked for.
    EXPECT_EQ(fed.TakeForFeed(50), 12);
    EXPECT_EQ(fed.RemainingPotatoes(), 0);
    const Ref<SceneObject> fedObject(fed.Owner());
    // Finishing with nothing left removes the sack, which the reference shows within the two
    // seconds.
    fed.FinishDispense({0, 0, 0});
    RunFor(std::chrono::seconds(2));
    EXPECT_FALSE(fedObject);

    empty.Owner().SetActive(false);
    // Of the three sacks one is destroyed and one inactive, and an inactive sack is not counted,
    // so the one that was carried remains.
    EXPECT_EQ(PatatoSackInteractable::LiveCount(), 1);
}
}  // namespace
