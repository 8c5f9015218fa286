// Selling in the camp itself: clean potatoes tipped into the channel in the hall float down to the hatch
// and are each paid once; a raw one at the hatch is pushed back into reach.
#include "clean_peel.h"
#include "engine/locale/localization.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_group.h"
#include "frame/game_session.h"
#include "frame/player/player_move.h"
#include "potatoes/delivery/basin_sell_preview.h"
#include "potatoes/delivery/potato_delivery_zone.h"
#include "potatoes/delivery/still_water_volume.h"
#include "potatoes/economy/currency.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/pile/potato_pile_activator.h"
#include "support/game_fixture.h"

#include <map>

using namespace std::chrono_literals;

namespace {

// Places in the camp's scene, in metres: the trough's middle along x, its floor and rim along y,
// and the hatch's wall along z. Spawn points and limits below are measured from them, so they have
// to move with the scene.
constexpr float ChannelX = 10, TroughFloor = 0.08f, RimHeight = 0.35f, HatchWall = -2.0f;

// Runs the whole game and listens to the hatch. Each payment is filed under the potato's instance
// id, so that a second payment for the same potato shows up as a second entry instead of vanishing
// in a sum.
class CampDeliveryTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        std::string error;
        potatoTemplate = Templates::Load("potatoes/potato", error);
        ASSERT_TRUE(potatoTemplate) << error;
        zone = &Find<PotatoDeliveryZone>("Delivery/Hatch");
        _sales = zone->Delivered().Subscribe(
            [this](PotatoInstance& potato, int64_t amount) { paid[potato.InstanceId()].push_back(amount); });
    }
    // The cache belongs to the class VoxelPotato, not to one potato, so it would otherwise outlast
    // this test.
    void TearDown() override { VoxelPotato::DisposeCache(); }

    PotatoInstance& Spawn(const Vec3& position) {
        SceneObject* object = Templates::Instantiate(*potatoTemplate, position, Math::Euler(0, 0, 0));
        return *object->GetComponent<PotatoInstance>();
    }
    /// A potato of the camp peeled clean all round; the first is peeled, the rest take its carve.
    PotatoInstance& SpawnClean(const Vec3& position) {
        // Peeling takes up to 12000 brush passes, so only the first call does it; later calls hand
        // the stored snapshot to a fresh potato.
        PotatoInstance& potato = Spawn(position);
        if (clean) {
            potato.EnsureCarveable(clean.get());
            return potato;
        }
        VoxelPotato& body = potato.EnsureCarveable();
        PeelAllRound(body, 11);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return a reference.
        EXPECT_TRUE(body.IsPeeledClean(0.97f)) << "peeled to " << body.PeeledFraction();
        clean = body.ExportSnapshot();
        return potato;
    }

    AssetRef<Template> potatoTemplate;
    PotatoDeliveryZone* zone = nullptr;
    // Empty until the first SpawnClean. The fixture is built anew for each test, so the peeling is
    // done at most once per test.
    std::shared_ptr<CarveSnapshot> clean;
    std::map<uint64_t, std::vector<int64_t>> paid;

private:
    // Declared after `paid`, so it is destroyed before the map that its callback writes to.
    Subscription _sales;
};

TEST_F(CampDeliveryTest, FiftyCleanPotatoesTippedInAtOnceAllArriveAndArePaidOnceEach) {
    std::vector<Ref<PotatoInstance>> potatoes;
    std::map<uint64_t, int64_t> price;
    for (int i = 0; potatoes.size() < 50; ++i) {
        // Three abreast, ten rows along the channel, then a new layer 13 cm higher. Number 31 has
        // i % 3 = 1, i / 30 = 1 and i / 3 % 10 = 0, so it starts at x 10, y 0.58, z 5.4.
        const Vec3 at(ChannelX + 0.12f * float(i % 3 - 1), 0.45f + 0.13f * float(i / 30),
                      5.4f - 0.19f * float(i / 3 % 10));
        PotatoInstance& potato = SpawnClean(at);
        // Priced while it still exists: a sale destroys the potato, and afterwards only its id is
        // left to compare by.
        price[potato.InstanceId()] = zone->PayoutFor(potato);
        potatoes.emplace_back(&potato);
    }
    int64_t owed = 0;
    for (const auto& [id, amount] : price) owed += amount;
    const int64_t balanceBefore = EconomyManager::Instance()->Balance();

    // Once in the water a potato stays between the trough's walls and below its rim; once it has had a
    // second to come up from its plunge, it stays off the bottom.
    float lowest = 1, highest = 0, widest = 0;
    std::map<uint64_t, double> landed;
    const bool arrived = RunUntil(
        [&] {
            for (const Ref<PotatoInstance>& potato : potatoes) {
                // A potato that has been sold leaves an empty Ref behind, so it drops out of the
                // measuring here.
                if (!potato || !potato->Body() || !potato->Body()->Body()) continue;
                const Vec3 at = potato->Body()->Body()->GetPose().position;
                // Potatoes start at 0.45 m or higher, so falling below 0.3 m, which is under the
                // rim, marks the moment of landing. Only the first such time is kept.
                if (at.y < 0.3f && !landed.contains(potato->InstanceId())) landed[potato->InstanceId()] = Time::Now();
                if (!landed.contains(potato->InstanceId())) continue;
                highest = std::max(highest, at.y);
                widest = std::max(widest, std::fabs(at.x - ChannelX));
                if (Time::Now() > landed[potato->InstanceId()] + 1) lowest = std::min(lowest, at.y);
            }
            // Counts different ids, so a potato paid twice cannot stand in for one that never
            // arrived.
            return paid.size() == potatoes.size();
        },
        90s);
    int stranded = 0;
    for (const Ref<PotatoInstance>& potato : potatoes) stranded += potato ? 1 : 0;
    ASSERT_TRUE(arrived) << stranded << " of 50 never reached the hatch";
    for (const auto& [id, amounts] : paid) {
        ASSERT_EQ(amounts.size(), 1u) << "a potato was paid " << amounts.size() << " times";
        EXPECT_EQ(amounts.front(), price[id]);
    }
    // The account, the tracker and the prices noted beforehand are separate tallies of the same
    // sales and must agree.
    EXPECT_EQ(EconomyManager::Instance()->Balance() - balanceBefore, owed);
    EXPECT_EQ(PotatoTracker::Instance()->SoldCount(), 50);
    EXPECT_EQ(PotatoTracker::Instance()->TotalEarned(), owed);
    // Heights are those of the body's centre. With a radius of 0.033 m a potato lying on the floor
    // has its centre at 0.113 m; the limit of 0.123 m asks for one more centimetre.
    EXPECT_GT(lowest, TroughFloor + 0.033f + 0.01f) << "none sank to the bottom";
    EXPECT_LT(highest, RimHeight) << "none rose over the rim";
    EXPECT_LT(widest, 0.24f) << "none left the trough";
    RunFor(1s);
    EXPECT_EQ(PotatoTracker::Instance()->SoldCount(), 50) << "nothing sold twice later";
}

TEST_F(CampDeliveryTest, ARawPotatoAtTheHatchIsRefusedAndLeftWithinReach) {
    const int64_t balanceBefore = EconomyManager::Instance()->Balance();
    // The Ref turns empty if the potato is destroyed, so the ASSERT after the wait guards the
    // dereferences that follow it.
    const Ref<PotatoInstance> raw = &Spawn({ChannelX, 0.45f, -1.75f});
    RunFor(4s);
    ASSERT_TRUE(raw) << "still in the camp";
    EXPECT_EQ(EconomyManager::Instance()->Balance(), balanceBefore);
    EXPECT_TRUE(paid.empty());
    const Vec3 at = raw->Body()->Body()->GetPose().position;
    EXPECT_NEAR(at.x, ChannelX, 0.24f) << "in the trough";
    // It was dropped at z −1.75, a quarter of a metre from the wall at −2, and has to end up
    // between −1.9 and 0.
    EXPECT_GT(at.z, HatchWall + 0.1f) << "on the hall's side of the hatch";
    EXPECT_LT(at.z, 0.0f) << "floated, not carried off";
    EXPECT_GT(at.y, TroughFloor + 0.02f) << "afloat";
    EXPECT_TRUE(raw->CanInteract()) << "the player can take it";
}

TEST_F(CampDeliveryTest, APotatoTossedHardIntoTheBasinStaysThere) {
    // As hard as the bench tosses a finished potato, aimed at the basin's far wall and the channel beyond.
    StillWaterVolume& basin = Find<StillWaterVolume>("Delivery/Sell basin");
    std::vector<Ref<PotatoInstance>> tossed;
    for (float z : {2.95f, 3.1f, 3.25f}) {
        PotatoInstance& potato = SpawnClean({8.45f, 0.87f, z});
        RunFrames(1);
        // About 5.8 m/s, downwards and towards +x, the side on which the channel lies at x 10.
        potato.Body()->Body()->SetVelocity({3.9f, -4.2f, 0.8f});
        tossed.emplace_back(&potato);
    }
    RunFor(3s);
    // The potatoes are clean, so one that reached the hatch would have been paid; one still
    // drifting in the channel is caught by the Contains check below.
    EXPECT_TRUE(paid.empty()) << "none went on into the channel";
    for (const Ref<PotatoInstance>& potato : tossed) {
        ASSERT_TRUE(potato);
        EXPECT_TRUE(basin.Contains(potato->Owner().Position()));
        EXPECT_LT(glm::length(potato->Body()->Body()->Velocity()), 0.05f) << "come to rest";
    }
}

TEST_F(CampDeliveryTest, TheBasinsWaterLiesOnItsSurfaceAndShowsWhatFloatsInIt) {
    const StillWaterVolume& basin = Find<StillWaterVolume>("Delivery/Sell basin");
    const Bounds volume = basin.WorldBounds();
    const SceneObject* still = FindObject("Delivery/Still water");
    const MeshRenderer* water = still ? still->GetComponent<MeshRenderer>() : nullptr;
    ASSERT_TRUE(water && water->SharedMesh()) << "the basin's water is drawn apart from the hall";
    // The mesh's own bounds are compared with world coordinates, which works only while the
    // water's object is neither moved, turned nor scaled. The same goes for the hall's vertices
    // below.
    const Bounds drawn = water->SharedMesh()->GetBounds();
    // Both the lowest and the highest vertex must lie at the surface, which makes the drawn water
    // a flat sheet.
    EXPECT_NEAR(drawn.min.y, basin.SurfaceY(), 0.005f) << "drawn where the potatoes float";
    EXPECT_NEAR(drawn.max.y, basin.SurfaceY(), 0.005f);
    for (int axis : {0, 2}) {
        EXPECT_NEAR(drawn.min[axis], volume.min[axis], 0.02f) << "fills the tub along axis " << axis;
        EXPECT_NEAR(drawn.max[axis], volume.max[axis], 0.02f);
    }
    ASSERT_NE(water->MaterialAt(0), nullptr);
    EXPECT_TRUE(water->MaterialAt(0)->IsTransparent()) << "drawn over the potatoes, not as a lid on them";

    // Nothing of the hall's own opaque shell lies flat over the water inside the tub.
    const Mesh& hall = *Find<MeshRenderer>("Hall").SharedMesh();
    const Vec3 edge(0.01f);
    // True for a point inside the tub's volume, give or take 1 cm, and within 2 mm of the water's
    // surface. The glm comparisons work per axis, and `all` joins the three.
    const auto overWater = [&](const Vec3& p) {
        return glm::all(glm::greaterThanEqual(p, volume.min - edge)) &&
               glm::all(glm::lessThanEqual(p, volume.max + edge)) && std::fabs(p.y - basin.SurfaceY()) < 0.002f;
    };
    int lids = 0;
    for (int sub = 0; sub < hall.SubMeshCount(); ++sub) {
        const std::vector<uint32_t>& triangles = hall.Triangles(sub);
        // Every three indices form a triangle, which counts only if all its corners lie on the
        // water. Writing i + 2 < size avoids subtracting from an unsigned size that may be 0.
        for (size_t i = 0; i + 2 < triangles.size(); i += 3)
            lids += overWater(hall.Positions()[triangles[i]]) && overWater(hall.Positions()[triangles[i + 1]]) &&
                    overWater(hall.Positions()[triangles[i + 2]]);
    }
    EXPECT_EQ(lids, 0) << "triangles of the hall cover the basin's water";
}

TEST_F(CampDeliveryTest, ASaleLeavesThePilesCountAtOnceFromTheLiveListOrTheDetachedStock) {
    PotatoPileActivator& pile = *TheWorld().Find<PotatoPileActivator>();
    // The expected total is negative until the pile has taken its baseline, and a difference
    // measured before that would mean nothing.
    ASSERT_TRUE(RunUntil([&] { return pile.ExpectedTotal() >= 0; }, 30s)) << "the count's baseline";
    PlayerMove& walker = Find<PlayerMove>("Player");
    walker.Warp({9, 0.3f, 15.3f});  // at the foot of the pile
    ASSERT_TRUE(RunUntil([&] { return pile.ActiveCount() > 0; }, 30s)) << "potatoes taken at the feet";
    // The loop hands `clean.get()` to its potatoes, so the snapshot has to exist before it starts.
    if (!clean) TheWorld().Destroy(SpawnClean({0, 0.1f, 4}).Owner());  // only for its carve
    for (const bool live : {true, false}) {
        // A live potato out of the pile, or one restored outside the live list and counted as detached.
        PotatoInstance* potato = nullptr;
        if (live) {
            // Brought to the hatch by the player, near whom it stays a moving body.
            potato = pile.Active().front().Get();
            walker.Warp({ChannelX + 0.7f, 0.02f, -1.2f});
            // Made a dynamic body again, so that it falls into the water from the position set
            // next.
            potato->Body()->SetKinematic(false);
            potato->Owner().SetPosition({ChannelX, 0.5f, -1.75f});
            pile.ApplyVariant(*potato, 0);  // the shape the clean carve was cut from
        } else {
            // Entered in the stock before the potato is restored and before `before` is read, so
            // that restoring it adds nothing to the expected total.
            pile.RegisterDetached(1);
            potato = pile.SpawnLoaded({ChannelX, 0.5f, -1.75f}, {1, 0, 0, 0}, 1, false, false, 0);
        }
        ASSERT_NE(potato, nullptr);
        potato->EnsureCarveable(clean.get());
        const int32_t before = pile.ExpectedTotal();
        ASSERT_TRUE(pile.Balances());
        const Ref<PotatoInstance> sold = potato;
        const bool done = RunUntil(
            [&] {
                // The sale is looked for first, because the count falls in the same moment. Until
                // then each poll checks that the count has not dropped early.
                if (!sold || sold->DeliveryCommitted()) return true;
                EXPECT_EQ(pile.ExpectedTotal(), before) << (live ? "live" : "detached");
                return false;
            },
            5s);
        ASSERT_TRUE(done);
        // Read as soon as the delivery is committed, so the count may not wait for a later update.
        EXPECT_EQ(pile.ExpectedTotal(), before - 1) << (live ? "live" : "detached") << ": counted out with the sale";
        EXPECT_TRUE(pile.Balances()) << (live ? "live" : "detached");
    }
}

TEST_F(CampDeliveryTest, ThePriceBoardShowsWhatTheBasinWouldFetchToAPlayerNearBy) {
    BasinSellPreview& board = Find<BasinSellPreview>("Delivery/Sell basin/Price board");
    UiGroup& group = *board.Owner().GetComponent<UiGroup>();
    PlayerMove& walker = Find<PlayerMove>("Player");
    Localization::Main().SelectLocale("en");
    // −1 tells a board that has never counted from one that counted an empty basin. Once a count
    // exists it stays readable while the board is hidden.
    const auto shownCount = [&] { return board.Shown() ? board.Shown()->Count : -1; };
    const auto line = [&](const char* name) { return board.Owner().Find(name)->GetComponent<Text>()->GetText(); };

    walker.Warp({2, 0.02f, 1});  // in the doorway of the office
    RunFor(1s);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_EQ(shownCount(), -1) << "nothing is counted while the board is out of sight";

    walker.Warp({8.6f, 0.02f, 6.8f});  // in the yard, 3.2 m behind the board and the hall's wall
    RunFor(1s);
    EXPECT_EQ(group.Alpha(), 0) << "not seen through the wall";

    walker.Warp({8.6f, 0.02f, 1.6f});
    RunFor(1s);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_EQ(shownCount(), 0);
    EXPECT_EQ(line("Price"), Currency::Format(10) + " x 0 = " + Currency::Format(0));
    EXPECT_EQ(line("Waste"), "Waste −" + Currency::Format(0) + " (avg. 0%)");
    EXPECT_FALSE(board.Owner().Find("Combo")->GetComponent<Text>()->IsEnabled()) << "no combo line";

    // Three clean potatoes float in it; one more is in the player's hand, and one is only half peeled.
    int64_t worth = 0;
    // The worth comes from the hatch's own PayoutFor, so the board's total is held against what
    // the zone would really pay.
    for (float x : {-0.3f, 0.0f, 0.3f}) worth += zone->PayoutFor(SpawnClean({8.6f + x, 0.9f, 3.1f}));
    PotatoInstance& held = SpawnClean({8.6f, 1.2f, 3.1f});
    held.OnGrabbed();
    // Moved into the water after the grab, so that being held is the only thing that keeps this
    // clean potato out of the count.
    held.Body()->Body()->SetPose({{8.6f, 0.7f, 3.0f}, {1, 0, 0, 0}});
    PotatoInstance& half = Spawn({8.4f, 1.0f, 3.3f});
    // The passes stop once 0.7 of the skin is gone, too little for the zone to accept.
    PeelAllRound(half.EnsureCarveable(), 5, 0.7f);
    RunFor(2s);
    EXPECT_EQ(shownCount(), 3);
    EXPECT_EQ(board.Shown()->Total, worth);
    // The price line gives full prices, 3 × 10 = 30, while the total has the cuts for waste
    // already taken off.
    EXPECT_EQ(line("Price"), Currency::Format(10) + " x 3 = " + Currency::Format(30));
    EXPECT_EQ(line("Total"), Currency::Format(worth));
    board.acceptSlack = 0.4f;
    RunFor(1s);
    EXPECT_EQ(shownCount(), 3) << "the board's own slack does not make the zone buy a half-peeled potato";

    Localization::Main().SelectLocale("zh-Hans");
    RunFrames(1);
    // rfind from position 0 matches only at the start, so this asks whether the line begins with
    // the Chinese word.
    EXPECT_EQ(line("Waste").rfind("损耗", 0), 0u) << "the same figures, written again in the new language";

    walker.Warp({8.6f, 0.02f, -0.5f});  // 4.6 m from the board: it fades out
    RunFor(0.1s);
    // After 0.1 s at three a second the alpha has dropped by about 0.3 to 0.7; the limits leave
    // room for a frame more or less.
    EXPECT_GT(group.Alpha(), 0.5f) << "fading at three a second";
    EXPECT_LT(group.Alpha(), 0.9f);
    RunFor(1s);
    EXPECT_EQ(group.Alpha(), 0);
    SpawnClean({8.7f, 0.9f, 3.0f});
    RunFor(1s);
    EXPECT_EQ(shownCount(), 3) << "not recounted while hidden";
    walker.Warp({8.6f, 0.02f, 1.6f});
    // Two frames are too short for a periodic recount to be relied on, so showing the board must
    // itself start one.
    RunFrames(2);
    EXPECT_EQ(shownCount(), 4) << "recounted as soon as it shows again";
}

}  // namespace
