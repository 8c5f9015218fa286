// The water: the basin floats and slows potatoes, the channel floats, centres and carries the ones the
// delivery zone would buy and only floats the others, runs faster as it fills, and dives potatoes under
// its covers; both say when a potato first touches them.
#include "delivery_fixture.h"
#include "potatoes/delivery/potato_delivery_zone.h"
#include "potatoes/delivery/still_water_volume.h"
#include "potatoes/delivery/water_channel_flow.h"
#include "potatoes/economy/upgrade_manager.h"

#include <cmath>

namespace {

// Height the spline, the expected values and the probe points share. The trough's floor has its
// top at 0.08 m, so the water over it is 0.16 m deep, the same as `channelHeight` below.
constexpr float Surface = 0.24f;

// Builds waters on top of the delivery fixture. `AddZone` has to run before a filtered
// `AddChannel`, because the channel copies the `zone` pointer while it is being made and would
// otherwise get null.
class WaterTest : public DeliveryTest {
protected:
    /// A straight channel along +z at x = 0 from z = 0 to `length`, its surface at 0.24 m, on a trough.
    WaterChannelFlow& AddChannel(float length = 6, bool filtered = false) {
        SceneObject& trough = world.CreateObject("Trough");
        // One floor and two side walls, each reaching half a metre past both ends of the spline.
        // The walls' inner faces stand at x = ±0.24, just outside the ±0.22 that a channel 0.44 m
        // wide covers.
        const std::pair<Vec3, Vec3> boxes[] = {{{0, 0.04f, length / 2}, {0.6f, 0.08f, length + 1}},
                                               {{-0.27f, 0.175f, length / 2}, {0.06f, 0.35f, length + 1}},
                                               {{0.27f, 0.175f, length / 2}, {0.06f, 0.35f, length + 1}}};
        for (const auto& [center, size] : boxes) {
            SceneObject& part = world.CreateObject("Part", &trough);
            part.SetPosition(center);
            auto& box = part.AddComponent<BoxCollider>();
            box.size = size;
            box.Refresh();
        }
        return Create<WaterChannelFlow>("Channel", Vec3(0), [&](WaterChannelFlow& channel) {
            auto& spline = channel.Owner().AddComponent<SplineContainer>();
            spline.splines = {{{{0, Surface, 0}, {0, Surface, length}}}};
            channel.flowSpline = &spline;
            // At a spacing of 0.25 m a 6 m spline bakes into pieces starting at z 0, 0.25, 0.5 and
            // so on. The tests below rely on this when they name a piece by its index or count the
            // pieces under a cover.
            channel.channelWidth = 0.44f, channel.channelHeight = 0.16f, channel.splineBakeSpacing = 0.25f;
            // These numbers feed the worked values below: a push of 4 against a `waterDrag` of 4
            // balances at 1 m/s.
            channel.flowForce = 4, channel.centeringForce = 20, channel.lateralDrag = 3, channel.stallBoost = 2.5f;
            channel.rideHeight = 0.3f, channel.buoyancy = 20, channel.waterDrag = 4, channel.rejectedDrag = 2;
            if (filtered) channel.deliveryZone = zone;
        });
    }
    PotatoDeliveryZone& AddZone(const Vec3& position) {
        zone = &Create<PotatoDeliveryZone>("Zone", position, [](PotatoDeliveryZone& made) {
            auto& box = made.Owner().AddComponent<BoxCollider>();
            box.isTrigger = true;
            box.size = {0.46f, 0.4f, 0.3f};
            box.Refresh();
        });
        return *zone;
    }
    /// Counts `WaterVolumes::PotatoEntered` for each potato, by its instance id.
    void CountEntries() {
        _entries = WaterVolumes::PotatoEntered().Subscribe(
            [this](PotatoInstance& potato, Vec3) { ++entered[potato.InstanceId()]; });
    }

    PotatoDeliveryZone* zone = nullptr;
    std::map<uint64_t, int> entered;

private:
    // Declared after `entered`, so it is destroyed before the map its callback writes to.
    Subscription _entries;
};

TEST_F(WaterTest, AFreePotatoIsCarriedDownTheMiddleOfTheChannelAfloat) {
    WaterChannelFlow& channel = AddChannel();
    CountEntries();
    PotatoInstance& potato = AddPotato({0.15f, 0.4f, 0.5f});
    RunFor(0.5);
    EXPECT_EQ(channel.TrackedCount(), 1u);
    EXPECT_EQ(entered[potato.InstanceId()], 1);
    float lowest = 1, highest = 0, widest = 0;
    // The potato starts 0.15 m off the middle, so its sideways distance counts only from frame 51
    // on, once the centring has had time to act. The height is checked from the first of these
    // frames.
    for (int i = 0; i < 100; ++i) {
        RunFrames(1);
        lowest = std::min(lowest, At(potato).y);
        highest = std::max(highest, At(potato).y);
        if (i > 50) widest = std::max(widest, std::fabs(At(potato).x));
    }
    const Vec3 velocity = Live(potato).Velocity();
    EXPECT_NEAR(velocity.z, 1.0f, 0.15f) << "cruise speed is the push over the drag, 4 / 4";
    EXPECT_LT(std::fabs(velocity.x), 0.05f);
    EXPECT_LT(widest, 0.05f) << "kept to the middle";
    // Floor top 0.08 plus the potato's radius 0.033 is where its centre would lie on the bottom;
    // 0.02 more shows that it floats clear of it.
    EXPECT_GT(lowest, 0.08f + 0.033f + 0.02f) << "afloat, not on the bottom";
    EXPECT_LT(highest, 0.35f) << "below the trough's rim";
    EXPECT_EQ(entered[potato.InstanceId()], 1) << "entered once";
    EXPECT_EQ(channel.FlowScale(), 1);
}

TEST_F(WaterTest, APotatoTheZoneWouldRefuseOnlyFloatsAndComesToRest) {
    OpenAccounts();
    AddZone({0, 0.25f, 5.8f});
    WaterChannelFlow& channel = AddChannel(6, true);
    PotatoInstance& raw = AddPotato({0, 0.3f, 2});
    RunFor(0.5);
    // A shove after it has settled in the water, so that there is a drift to damp. With
    // `rejectedDrag` at 2 the speed along z dies away over about 0.8 / 2 = 0.4 m, which stays
    // within the 0.45 m allowed below.
    Live(raw).SetVelocity({0.3f, 0, 0.8f});
    RunFor(3);
    EXPECT_EQ(channel.TrackedCount(), 1u) << "it is in the water";
    EXPECT_LT(std::fabs(At(raw).z - 2), 0.45f) << "not carried downstream";
    EXPECT_LT(glm::length(Vec3(Live(raw).Velocity().x, 0, Live(raw).Velocity().z)), 0.01f) << "its drift damped";
    EXPECT_NEAR(At(raw).y, Surface, 0.04f) << "afloat";
}

// Asks `StreamAcceleration` directly, with no body or frame in between, so each term can be
// checked by hand. The result holds the water's share alone: gravity is not in it, as the plain 10
// and 20 for the lift show.
TEST_F(WaterTest, TheStreamPushesAStandingPotatoHarderUntilItCruises) {
    WaterChannelFlow& channel = AddChannel();
    // The last number is the index of the piece: z 1 over the 0.25 m spacing gives 4.
    const PathHit middle{{0, Surface, 1}, {0, 0, 1}, 4};
    struct Case {
        Vec3 velocity;
        bool flowing;
        Vec3 expected;
        const char* what;
    };
    // Push 4, cruise 1 m/s, stall boost 2.5; the redirect gives back what the side drag takes, up to cruise.
    const Case cases[] = {
        {{0, 0, 0}, true, {0, 0, 4 * 2.5f}, "standing: the full boost"},
        {{0, 0, 0.5f}, true, {0, 0, 4 * 1.75f - 0.5f * 4}, "half cruise: half the boost, less the drag"},
        {{0, 0, 1}, true, {0, 0, 4 - 4}, "at cruise the push meets the drag"},
        {{0.2f, 0, 1}, true, {-0.2f * 4 - 0.2f * 3, 0, 0}, "across the flow: drag and side damping"},
        {{0.2f, 0, 0.5f}, true, {-0.2f * 4 - 0.2f * 3, 0, 4 * 1.75f + 0.6f - 0.5f * 4}, "side speed given back along"},
        {{0.2f, 0, 0.5f}, false, {-0.2f * 2, 0, -0.5f * 2}, "refused: only the float's own drag"},
    };
    for (const Case& c : cases) {
        StreamSample sample{{0, Surface, 1}, c.velocity, middle, 0.033f, c.flowing};
        const Vec3 force = channel.StreamAcceleration(sample);
        EXPECT_NEAR(force.x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(force.z, c.expected.z, 1e-4f) << c.what;
        // The sample's centre lies exactly on the surface, so half of the potato is under and half
        // of the buoyancy of 20 acts. This holds for the refused case too, as floating does not
        // depend on `flowing`.
        EXPECT_NEAR(force.y, 10, 1e-4f) << c.what << ": half under, half the lift";
    }
    // One radius below the surface puts the potato's top level with it, the least depth at which
    // the whole lift acts. With no velocity there is no drag, so x shows the centring alone: 0.1 m
    // off times 20.
    StreamSample offCentre{{0.1f, Surface - 0.033f, 1}, {}, middle, 0.033f, true};
    EXPECT_NEAR(channel.StreamAcceleration(offCentre).x, -0.1f * 20, 1e-4f) << "pulled to the centre line";
    EXPECT_NEAR(channel.StreamAcceleration(offCentre).y, 20, 1e-4f) << "wholly under: the full lift";
}

TEST_F(WaterTest, TheStreamQuickensAsItFills) {
    WaterChannelFlow& channel = AddChannel();
    channel.crowdedFlowMultiplier = 1.6f;
    // Between the two counts the target rises in a straight line: 25 is halfway from 10 to 40,
    // giving 1 + 0.5 * 0.6 = 1.3. Outside them it stays at 1 or 1.6. Equal counts leave no range
    // to divide by and have to give 1, even with 50 potatoes.
    const std::tuple<int32_t, int32_t, size_t, float> cases[] = {
        {10, 10, 50, 1.0f}, {10, 40, 5, 1.0f}, {10, 40, 25, 1.3f}, {10, 40, 40, 1.6f}, {10, 40, 90, 1.6f}};
    for (const auto& [calm, crowded, count, target] : cases) {
        channel.calmCount = calm, channel.crowdedCount = crowded;
        EXPECT_NEAR(channel.CrowdTarget(count), target, 1e-5f) << count << " between " << calm << " and " << crowded;
    }
}

TEST_F(WaterTest, APotatoAlreadyCarriedRidesHigherThanANewOneIsTaken) {
    // Without gravity or lift nothing moves the potato up or down, so it stays at the height it is
    // given and the test sees just the rule for taking and dropping it.
    physics.Physics().SetGravity(Vec3(0));
    WaterChannelFlow& channel = AddChannel();
    channel.buoyancy = 0;
    PotatoInstance& potato = AddPotato({0, Surface + 0.28f, 2});
    RunFrames(2);
    EXPECT_EQ(channel.TrackedCount(), 0u) << "0.28 m above the surface is out of the water for a new potato";
    Live(potato).SetPose({{0, Surface, 2}, {1, 0, 0, 0}});
    RunFrames(1);
    ASSERT_EQ(channel.TrackedCount(), 1u);
    // The same height that was refused above, now for a potato the channel already tracks: 0.28 m
    // is under the ride height of 0.3.
    Live(potato).SetPose({{0, Surface + 0.28f, 2}, {1, 0, 0, 0}});
    Live(potato).SetVelocity(Vec3(0));
    RunFrames(2);
    EXPECT_EQ(channel.TrackedCount(), 1u) << "a carried potato keeps its ride up to the ride height";
    // Lowering the limit below 0.28 m lets go of the potato on the next frame, so a change to
    // `rideHeight` works on potatoes already carried.
    channel.rideHeight = 0.2f;
    RunFrames(1);
    EXPECT_EQ(channel.TrackedCount(), 0u);
}

TEST_F(WaterTest, AnOverheadCoverDivesPotatoesUnderIt) {
    SceneObject& plate = world.CreateObject("Bridge plate");
    // The plate is 0.02 m thick, so its underside is 0.05 m over the surface. Less the margin of
    // 0.01 m, the covered pieces get a clearance of 0.28 m, which is checked below.
    plate.SetPosition({0, Surface + 0.06f, 3});
    plate.AddComponent<BoxCollider>().size = {0.8f, 0.02f, 0.5f};
    plate.GetComponent<BoxCollider>()->Refresh();
    for (float probe : {0.0f, 0.6f}) {
        WaterChannelFlow& channel = AddChannel();
        channel.ceilingProbeHeight = probe;
        channel.ceilingMask = LayerMask::Everything();
        channel.ceilingMargin = 0.01f, channel.diveLeadDistance = 0.6f, channel.diveForce = 60;
        // The probe settings are filled in after the channel was made, so a frame has to pass
        // before the clearances are read.
        RunFrames(1);
        int lowered = 0;
        // A piece with no cover over it has a clearance that is not finite, so each finite one
        // adds one to the count.
        for (const PathSegment& piece : channel.Path().Segments()) lowered += std::isfinite(piece.Clearance);
        if (probe == 0) {
            EXPECT_EQ(lowered, 0) << "without a probe nothing is a cover";
        } else {
            // The cover spans z 2.75 to 3.25 over the pieces from z 2.75 and 3.0; with 0.6 m of lead the
            // two before them are held down too.
            EXPECT_EQ(lowered, 4);
            for (const PathSegment& piece : channel.Path().Segments())
                if (std::isfinite(piece.Clearance)) {
                    EXPECT_NEAR(piece.Clearance, Surface + 0.05f - 0.01f, 1e-4f);
                }
            const PathHit under{{0, Surface, 3}, {0, 0, 1}, 12};
            const StreamSample high{{0, Surface + 0.02f, 3}, {}, under, 0.033f, true};
            const StreamSample low{{0, Surface - 0.03f, 3}, {}, under, 0.033f, true};
            EXPECT_LT(channel.StreamAcceleration(high).y, channel.StreamAcceleration(low).y - 2);
        }
        // The next round builds its channel and trough in the same place, so both go at once,
        // without waiting for the end of a frame. The plate stays for both rounds.
        world.DestroyImmediate(channel.Owner());
        world.DestroyImmediate(*world.ActiveScene().Find("Trough"));
    }
}

TEST_F(WaterTest, AShortSplineStillMakesOnePieceAndNoSplineMakesNone) {
    // The spline is shorter than one bake spacing of 0.25 m and must still leave a piece to find.
    WaterChannelFlow& channel = AddChannel(0.1f);
    ASSERT_EQ(channel.Path().Segments().size(), 1u);
    EXPECT_TRUE(channel.Contains({0, Surface, 0.05f}));
    // An empty result turns into 0 here, and into a zero direction below, so a miss fails the
    // check instead of reading an empty optional.
    EXPECT_NEAR(channel.TryGetSurface({0.1f, 0.2f, 0.05f}, 0.15f).value_or(0), Surface, 1e-6f);
    EXPECT_NEAR(channel.TrySampleFlowDirection({0, Surface, 0.05f}).value_or(Vec3(0)).z, 1, 1e-6f);
    // 0.3 m to the side is past the half width of 0.22 m.
    EXPECT_FALSE(channel.TrySampleFlowDirection({0.3f, Surface, 0.05f}));
    channel.flowSpline = nullptr;
    // The path is baked from the spline beforehand, so it is baked again here to take in that the
    // spline is gone.
    channel.Bake();
    EXPECT_TRUE(channel.Path().Empty());
    EXPECT_FALSE(channel.Contains({0, Surface, 0.05f}));
}

TEST_F(WaterTest, TheSpeedUpgradeSetsThePushAndWithoutItTheWaterOnlyFloats) {
    // The round with the ladder has to come first: the log keeps its entries, and that round
    // expects none while the next expects exactly one.
    for (const bool withLadder : {true, false}) {
        UpgradeManager* made = nullptr;
        if (withLadder) {
            auto catalog = std::make_shared<UpgradeCatalog>();
            catalog->definitions = {
                {UpgradeId::WaterChannelSpeed, "", "", false, 0, UpgradeId::AutoRotate, 0, {UpgradeLevel{0, 1.5f}}}};
            made = &Create<UpgradeManager>("Upgrades", Vec3(0), [&](UpgradeManager& upgrades) {
                upgrades.definitions = AssetRef<UpgradeCatalog>(catalog, "tuning/upgrades.json", 1);
            });
        }
        WaterChannelFlow& channel = AddChannel();
        channel.speedFromUpgrade = true;
        RunFrames(2);
        EXPECT_FLOAT_EQ(channel.FlowScale(), withLadder ? 1.5f : 0.0f);
        // Two frames have run, so a single entry also shows that the warning is not repeated each
        // frame.
        EXPECT_EQ(log.Problems().size(), withLadder ? 0u : 1u);
        if (withLadder) {
            // Both go before the next round, which must find no upgrades in the world and make a
            // channel of its own.
            world.DestroyImmediate(made->Owner());
            world.DestroyImmediate(channel.Owner());
            continue;
        }
        EXPECT_EQ(log.Problems().front(), "warning: Water channel could not resolve a unique authored speed catalog.");
        PotatoInstance& potato = AddPotato({0, 0.3f, 2});
        RunFor(2);
        EXPECT_NEAR(At(potato).z, 2, 0.05f) << "no push";
        EXPECT_NEAR(At(potato).y, Surface, 0.04f) << "afloat";
    }
}

TEST_F(WaterTest, TheBasinFloatsAndSlowsAPotatoAndIgnoresAHeldOne) {
    auto& basin = Create<StillWaterVolume>("Basin", {0, 0, 0}, [](StillWaterVolume& water) {
        // The surface is the top of the box, 0.54 + 0.36 / 2 = 0.72 m. Its bottom, at 0.36 m,
        // meets the top of the tub below.
        water.boxCenter = {0, 0.54f, 0}, water.boxSize = {1.1f, 0.36f, 0.7f};
        water.buoyancy = 600, water.waterDrag = 18;
    });
    SceneObject& tub = world.CreateObject("Tub bottom");
    tub.SetPosition({0, 0.33f, 0});
    tub.AddComponent<BoxCollider>().size = {1.2f, 0.06f, 0.8f};
    tub.GetComponent<BoxCollider>()->Refresh();
    CountEntries();
    PotatoInstance& potato = AddPotato({0, 0.8f, 0});
    PotatoInstance& held = AddPotato({0.3f, 0.6f, 0});
    held.OnGrabbed();
    RunFor(3);
    EXPECT_NEAR(basin.SurfaceY(), 0.72f, 1e-6f);
    // The lift grows by 600 for each metre the centre is under the surface, so it meets gravity at
    // 9.81 / 600, about 0.016 m down. With a radius of 0.033 m the top stays out.
    EXPECT_NEAR(At(potato).y, 0.72f - 9.81f / 600, 0.005f) << "afloat, its top out of the water";
    EXPECT_GT(At(potato).y, 0.45f) << "not on the bottom";
    EXPECT_LT(glm::length(Live(potato).Velocity()), 0.02f) << "calmed";
    EXPECT_EQ(entered[potato.InstanceId()], 1);
    EXPECT_EQ(entered[held.InstanceId()], 0) << "a held potato is not in the water";
    EXPECT_TRUE(WaterVolumes::AnyContains({0, 0.8f, 0})) << "up to 0.15 m over the surface";
    EXPECT_FALSE(WaterVolumes::AnyContains({0, 0.9f, 0}));
    basin.SetEnabled(false);
    // This point is inside the box, so the answer can change only because the basin is off.
    EXPECT_FALSE(WaterVolumes::AnyContains({0, 0.6f, 0}));
}

TEST_F(WaterTest, EachWaterSaysWhenAPotatoComesInEvenIfAListenerShufflesThePotatoes) {
    Create<StillWaterVolume>("Basin", {0, 0, 2}, [](StillWaterVolume& water) {
        // The box spans z 1.5 to 2.5 with its top at 0.24 m, level with the channel's surface, so
        // the three potatoes fall into both waters together.
        water.boxCenter = {0, 0.09f, 0}, water.boxSize = {0.6f, 0.3f, 1.0f};
    });
    AddChannel();
    std::vector<PotatoInstance*> potatoes;
    for (float z : {1.8f, 2.0f, 2.2f}) potatoes.push_back(&AddPotato({0, 0.5f, z}));
    std::vector<std::pair<uint64_t, int64_t>> entries;  // Each potato with the frame it came in.
    const Subscription listener = WaterVolumes::PotatoEntered().Subscribe([&](PotatoInstance& potato, Vec3) {
        entries.emplace_back(potato.InstanceId(), Time::FrameCount());
        // The first potato into any water is taken out of the live list at once.
        if (&potato == potatoes[0]) potato.Owner().SetActive(false);
    });
    ASSERT_TRUE(RunUntil([&] { return !entries.empty(); }, 100));
    // One frame more, so that a potato passed over in the first step would come in late and show a
    // different frame number.
    RunFrames(1);
    std::map<uint64_t, int> count;
    for (const auto& [id, frame] : entries) {
        ++count[id];
        EXPECT_EQ(frame, entries.front().second) << "no potato is passed over in the step the list changed";
    }
    EXPECT_EQ(count[potatoes[0]->InstanceId()], 1) << "gone after the first water";
    EXPECT_EQ(count[potatoes[1]->InstanceId()], 2) << "the channel and the basin each say so";
    EXPECT_EQ(count[potatoes[2]->InstanceId()], 2);
}

}  // namespace
