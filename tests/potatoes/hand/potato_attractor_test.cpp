// The hand, played through the mouse and keys: holding attack pulls potatoes into a cluster in front of
// the camera, the drop keys let single ones fall, the right button throws them, straight or in a lob
// into the bench's raw box, one thrown at the channel can be taken again wherever it lands, and nothing is
// pulled while a panel or a peel holds the player.
#include "potatoes/hand/potato_attractor.h"
#include "frame/modal_panels.h"
#include "hand_fixture.h"
#include "potatoes/peeling/session/peel_session.h"

namespace {

class AttractorTest : public HandTest {
protected:
    void SetUp() override {
        HandTest::SetUp();
        PlacePlayer(Spot, -90, 50);
        ASSERT_LT(Camera().Forward().x, -0.5f) << "the test stands facing the hall's open floor";
    }

    PotatoAttractor& Hand() { return *TheWorld().Find<PotatoAttractor>(); }
    float FromPalm(const PotatoInstance& potato) {
        return glm::distance(potato.Owner().Position(), Hand().TargetPoint());
    }
    /// Raises the carrying allowance to its top level, five potatoes.
    void CarryFive() {
        Upgrades().Grant(UpgradeId::CarryCapacity, 2);
        RunFrames(1);
        ASSERT_EQ(Hand().MaxPotatoes(), 5);
    }

    static constexpr Vec3 Spot{8.5f, 0, 0.8f};
};

TEST_F(AttractorTest, HoldingAttackPullsACluster_DropsLetSingleOnesFall_ReleasingLetsAllGo) {
    EXPECT_EQ(Hand().MaxPotatoes(), 1) << "the carrying allowance's first level";
    CarryFive();
    std::vector<PotatoInstance*> potatoes;
    for (float side : {-0.12f, 0.0f, 0.12f}) potatoes.push_back(&SpawnAhead(1.3f, side));
    RunFor(std::chrono::milliseconds(500));

    Mouse(MouseButton::Left, true);
    RunFor(std::chrono::milliseconds(1500));
    ASSERT_EQ(Hand().InFlightCount(), 3);
    for (PotatoInstance* potato : potatoes) {
        EXPECT_TRUE(PotatoPuller::IsAnyPulling(potato));
        EXPECT_LT(FromPalm(*potato), 0.35f) << "held in the cluster at the palm";
    }
    Look(-90, 10);
    RunFor(std::chrono::milliseconds(800));
    for (PotatoInstance* potato : potatoes) EXPECT_LT(FromPalm(*potato), 0.35f) << "the cluster follows the view";

    const PotatoInstance* last = Hand().Captures().back().Potato.Get();
    Tap(Key::Q);
    EXPECT_EQ(Hand().InFlightCount(), 2) << "with none peeled, the peeled drop lets an unpeeled one go";
    EXPECT_FALSE(PotatoPuller::IsAnyPulling(last)) << "the most recently captured";
    RunFor(std::chrono::seconds(1));
    EXPECT_LT(last->Owner().Position().y, 0.2f) << "a dropped potato falls to the floor";

    Mouse(MouseButton::Left, false);
    RunFrames(2);
    EXPECT_EQ(Hand().InFlightCount(), 0);
    EXPECT_FALSE(Hand().IsPulling());
    RunFor(std::chrono::seconds(2));
    for (PotatoInstance* potato : potatoes) EXPECT_LT(potato->Owner().Position().y, 0.2f) << "let go, they fall";
}

TEST_F(AttractorTest, TheRightButtonThrowsTheHandfulAndTheNextPullWaitsForANewPress) {
    CarryFive();
    PotatoInstance& a = SpawnAhead(1.3f, -0.1f);
    PotatoInstance& b = SpawnAhead(1.3f, 0.1f);
    RunFor(std::chrono::milliseconds(500));
    Mouse(MouseButton::Left, true);
    RunFor(std::chrono::seconds(1));
    ASSERT_EQ(Hand().InFlightCount(), 2);
    Look(-90, 0);
    RunFor(std::chrono::milliseconds(500));
    const Vec3 start = a.Owner().Position();
    Click(MouseButton::Right);
    EXPECT_EQ(Hand().InFlightCount(), 0);
    EXPECT_FALSE(Hand().IsPulling()) << "a throw ends the pull";
    const Vec3 speed = a.Body()->Body()->Velocity();
    EXPECT_GT(glm::length(speed), 3.0f);
    EXPECT_LT(speed.x, -2.5f) << "thrown the way the player looks";
    RunFor(std::chrono::milliseconds(300));
    EXPECT_LT(a.Owner().Position().x, start.x - 1.0f);
    EXPECT_LT(b.Owner().Position().x, start.x - 1.0f);

    PotatoInstance& c = SpawnAhead(1.3f);
    Look(-90, 50);
    RunFor(std::chrono::seconds(1));
    EXPECT_EQ(Hand().InFlightCount(), 0) << "attack held through the throw pulls nothing";
    Mouse(MouseButton::Left, false);
    Mouse(MouseButton::Left, true);
    RunFor(std::chrono::seconds(1));
    EXPECT_TRUE(Hand().IsAttracting(&c)) << "a fresh press pulls again";
    Click(MouseButton::Right);
    Mouse(MouseButton::Left, false);
}

TEST_F(AttractorTest, AThrowAtTheBenchLobsRawPotatoesIntoItsBox) {
    CarryFive();
    // Three metres from the box: a straight throw at it falls short against the bench.
    PlacePlayer({6.05f, 0, 0.05f}, 180, 50);
    std::vector<PotatoInstance*> potatoes{&SpawnAhead(1.3f, -0.1f), &SpawnAhead(1.3f, 0.1f)};
    RunFor(std::chrono::milliseconds(500));
    Mouse(MouseButton::Left, true);
    RunFor(std::chrono::seconds(1));
    ASSERT_EQ(Hand().InFlightCount(), 2);
    TurnTo(180, 50, -3, 9);
    RunFor(std::chrono::milliseconds(500));
    Click(MouseButton::Right);
    Mouse(MouseButton::Left, false);
    RunFor(std::chrono::seconds(2));
    for (PotatoInstance* potato : potatoes) {
        EXPECT_TRUE(Bench().RawZoneContains(potato->Owner().Position())) << "lobbed into the raw box";
        EXPECT_TRUE(potato->IsParked()) << "and parked in a slot";
    }
}

TEST_F(AttractorTest, NothingIsPulledWhileAPanelIsOpenNorAfterItClosesUntilAttackIsPressedAgain) {
    struct OpenSurface : IModalPanel {
        bool open = true;
        bool IsOpen() const override { return open; }
        void Close() override { open = false; }
    } surface;
    PotatoInstance& potato = SpawnAhead(1.3f);
    RunFor(std::chrono::milliseconds(500));
    ModalPanels::Register(&surface);
    Mouse(MouseButton::Left, true);
    RunFor(std::chrono::milliseconds(500));
    EXPECT_FALSE(Hand().IsPulling());
    surface.Close();
    RunFor(std::chrono::milliseconds(500));
    EXPECT_FALSE(Hand().IsAttracting(&potato)) << "attack held through the closing does not pull";
    ModalPanels::Unregister(&surface);
    Mouse(MouseButton::Left, false);
    Mouse(MouseButton::Left, true);
    RunFor(std::chrono::milliseconds(500));
    EXPECT_TRUE(Hand().IsAttracting(&potato));
    Mouse(MouseButton::Left, false);

    Hand().SetMaxPotatoes(-3);
    EXPECT_EQ(Hand().MaxPotatoes(), 0);
    Mouse(MouseButton::Left, true);
    RunFor(std::chrono::milliseconds(500));
    EXPECT_EQ(Hand().InFlightCount(), 0) << "a hand that may hold none takes none";
    Mouse(MouseButton::Left, false);
}

TEST_F(AttractorTest, APotatoBeingPeeledLeavesTheHandAndThePeelStopsThePull) {
    PotatoInstance& potato = SpawnAhead(1.3f);
    RunFor(std::chrono::milliseconds(500));
    Mouse(MouseButton::Left, true);
    RunFor(std::chrono::milliseconds(500));
    ASSERT_TRUE(Hand().IsAttracting(&potato));
    PeelSession& session = *TheWorld().Find<PeelSession>();
    session.Begin(potato);
    RunFrames(2);
    ASSERT_TRUE(session.IsActive());
    EXPECT_EQ(Hand().InFlightCount(), 0) << "a held potato is let go by the hand";
    EXPECT_FALSE(Hand().IsPulling());
    PotatoInstance& other = SpawnAhead(1.3f, 0.3f);
    RunFor(std::chrono::milliseconds(500));
    EXPECT_FALSE(Hand().IsAttracting(&other));
    Mouse(MouseButton::Left, false);
}

TEST_F(AttractorTest, APotatoThrownAtTheChannelFromBesideTheBasinCanBeTakenAgainWhereverItLands) {
    // Thrown straight with the hand's loft, as it throws everything but a raw potato at the bench; from the
    // basin's far side it may come down short of the trough, strike the outside of its near wall, or roll
    // round behind the tub. Wherever it comes to rest, the player who walks up to it takes it again.
    const Vec3 channel{10, 0.24f, 3.1f};
    for (const Vec3& stand : {Vec3(8.0f, 0, 2.2f), Vec3(8.6f, 0, 2.1f), Vec3(9.2f, 0, 2.2f)}) {
        PlacePlayer(stand, 180, 50);
        PotatoInstance& potato = SpawnAhead(1.3f);
        RunFor(std::chrono::milliseconds(500));
        Mouse(MouseButton::Left, true);
        RunFor(std::chrono::seconds(1));
        ASSERT_TRUE(Hand().IsAttracting(&potato)) << "from " << stand.x << ", " << stand.z;
        const auto turnTowards = [&](const Vec3& target) {
            const Vec3 to = target - Camera().Position();
            Look(std::atan2(to.x, to.z) * Math::RadToDeg, -std::atan2(to.y, std::hypot(to.x, to.z)) * Math::RadToDeg);
        };
        turnTowards(channel);
        RunFor(std::chrono::milliseconds(500));
        Click(MouseButton::Right);
        Mouse(MouseButton::Left, false);
        RunFor(std::chrono::seconds(3));
        const Vec3 landed = potato.Body()->Body()->GetPose().position;
        const std::string where = "from " + std::to_string(stand.x) + ", " + std::to_string(stand.z) + " it lay at " +
                                  std::to_string(landed.x) + ", " + std::to_string(landed.y) + ", " +
                                  std::to_string(landed.z);
        EXPECT_GT(landed.y, 0) << where << ": above the floor";
        // The player steps up to it from whichever side is open: a metre off, in one of eight directions.
        bool taken = false;
        for (int side = 0; side < 8 && !taken; ++side) {
            const float angle = static_cast<float>(side) * Math::Pi / 4;
            const Vec3 upTo = landed + Vec3(std::sin(angle), 0, std::cos(angle));
            PlacePlayer({upTo.x, 0, upTo.z}, 0, 50);
            turnTowards(landed);
            Mouse(MouseButton::Left, true);
            RunFor(std::chrono::milliseconds(1500));
            taken = Hand().IsAttracting(&potato);
            if (!taken) Mouse(MouseButton::Left, false);
        }
        EXPECT_TRUE(taken) << where << ": the hand takes it again";
        Mouse(MouseButton::Left, false);
        RunFor(std::chrono::seconds(1));
        TheWorld().Destroy(potato.Owner());
    }
    // One that rolled into the gap between the basin's end and the channel, out of sight behind the tub from
    // in front of it: taken by the player who steps up to the gap.
    PlacePlayer({9.45f, 0, 2.1f}, 180, 50);
    PotatoInstance& inTheGap = Spawn({9.45f, 0.04f, 3.1f});
    RunFor(std::chrono::seconds(1));
    const Vec3 to = inTheGap.Owner().Position() - Camera().Position();
    Look(std::atan2(to.x, to.z) * Math::RadToDeg, -std::atan2(to.y, std::hypot(to.x, to.z)) * Math::RadToDeg);
    Mouse(MouseButton::Left, true);
    RunFor(std::chrono::milliseconds(1500));
    EXPECT_TRUE(Hand().IsAttracting(&inTheGap)) << "taken out of the gap beside the basin";
    Mouse(MouseButton::Left, false);
}

TEST_F(AttractorTest, APotatoThrownAtTheChannelFromAcrossTheAisleLandsInItsWater) {
    // A player who stands back from the channel and throws at its water, two to three metres off, as a
    // newcomer does from the bench's side of the hall: the potato comes down between its walls.
    for (const float off : {1.0f, 1.5f, 2.0f, 2.5f, 3.0f}) {
        const Vec3 water{10, 0.24f, -0.4f}, stand{water.x - off, 0, water.z};
        PlacePlayer(stand, -90, 50);  // the potato is taken up from the floor behind, away from the channel
        PotatoInstance& potato = SpawnAhead(1.3f);
        RunFor(std::chrono::milliseconds(500));
        Mouse(MouseButton::Left, true);
        RunFor(std::chrono::seconds(1));
        ASSERT_TRUE(Hand().IsAttracting(&potato)) << off << " m off";
        const Vec3 to = water - Camera().Position();
        Look(std::atan2(to.x, to.z) * Math::RadToDeg, -std::atan2(to.y, std::hypot(to.x, to.z)) * Math::RadToDeg);
        RunFor(std::chrono::milliseconds(500));
        Click(MouseButton::Right);
        Mouse(MouseButton::Left, false);
        float nearest = 1e9f;
        for (int frame = 0; frame < 60; ++frame) {
            RunFor(std::chrono::milliseconds(20));
            const Vec3 at = potato.Owner().Position();
            if (at.y < 0.45f) nearest = std::min(nearest, std::abs(at.x - water.x));
        }
        EXPECT_LT(nearest, 0.2f) << off << " m off: it came down " << nearest << " m from the channel's middle";
        TheWorld().Destroy(potato.Owner());
        RunFrames(1);
    }
}

TEST(LobTest, FlightTimeIsClampedAndTheLobLandsOnItsTarget) {
    struct Case {
        float distance, speed, seconds;
    };
    for (const Case& c : {Case{0.2f, 10, 0.35f}, Case{20, 5, 0.85f}, Case{3, 5, 0.6f}, Case{0.05f, 0, 0.5f}}) {
        EXPECT_FLOAT_EQ(PotatoAttractor::LobFlightTime(c.distance, c.speed), c.seconds) << c.distance;
    }
    const Vec3 from(0, 1.5f, 0), target(0.4f, 0.95f, 2.5f), gravity(0, -9.81f, 0);
    const Vec3 v = PotatoAttractor::LobVelocity(from, target, 7, gravity);
    const float t = PotatoAttractor::LobFlightTime(glm::distance(from, target), 7);
    const Vec3 landing = from + v * t + 0.5f * gravity * t * t;
    EXPECT_NEAR(glm::distance(landing, target), 0, 1e-5f);
}

}  // namespace
