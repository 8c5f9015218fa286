// The bench in the camp: its raw box as a target for aiming and pouring, when it can be used, and where an
// unfinished potato goes when the box is full.
#include "peel_fixture.h"

namespace {

class WorkstationTest : public PeelTest {
protected:
    // Load failures are reported with EXPECT because gtest's ASSERT macros return without a value,
    // which a function returning a reference can't do.
    PotatoInstance& Loose(const Vec3& at) {
        std::string error;
        const AssetRef<Template> potato = Templates::Load("potatoes/potato", error);
        EXPECT_TRUE(potato) << error;
        return *Templates::Instantiate(*potato, at, Quat(1, 0, 0, 0))->GetComponent<PotatoInstance>();
    }
};

TEST_F(WorkstationTest, RaysFindTheRawBoxByItsTopAndMissBesideIt) {
    const Vec3 top = bench->PourAnchor();
    float distance = 0;
    // The ray starts 1 m above the pour anchor and points straight down, so a hit at distance 1
    // puts the zone's top at the anchor's height.
    EXPECT_EQ(Workstation::FindAimedRawZone(Ray{top + Vec3(0, 1, 0), {0, -1, 0}}, 3, distance), bench);
    EXPECT_NEAR(distance, 1, 0.01f);
    // The same ray with a reach of 0.5 m ends halfway to the top.
    EXPECT_FALSE(bench->RaycastRawZone(Ray{top + Vec3(0, 1, 0), {0, -1, 0}}, 0.5f, distance)) << "beyond reach";
    EXPECT_EQ(Workstation::FindAimedRawZone(Ray{top + Vec3(1, 1, 0), {0, -1, 0}}, 3, distance), nullptr);
    EXPECT_TRUE(bench->RawZoneContains(top - Vec3(0, 0.05f, 0)));
    EXPECT_FALSE(bench->RawZoneContains(top + Vec3(0, 0.1f, 0)));
}

TEST_F(WorkstationTest, BenchIsUsableOnlyWithRawStockAndNoSessionRunning) {
    EXPECT_FALSE(bench->CanInteract()) << "an empty box";
    FillRawBox(1);
    EXPECT_TRUE(bench->CanInteract());
    StartAtBench();
    ASSERT_TRUE(session->IsActive());
    EXPECT_FALSE(bench->CanInteract()) << "while peeling";
    // The box held a single potato and the session has taken it, so nothing is left to hand out.
    EXPECT_EQ(bench->TakeNextRaw(session->CompleteThreshold(), bench->PourAnchor()), nullptr)
        << "the potato in hand is no longer stock";
}

TEST_F(WorkstationTest, CarriedPotatoesArePouredIntoFreeSlotsAndLooseOnesRefused) {
    PotatoInstance& carried = Loose(bench->PourAnchor() + Vec3(0, 0.5f, 0));
    // About 0.85 m to the side of the first, so the two don't spawn inside each other.
    PotatoInstance& loose = Loose(bench->PourAnchor() + Vec3(0.3f, 0.5f, 0.8f));
    RunFrames(1);
    carried.BeginCarry();
    ASSERT_TRUE(carried.IsCarried());
    // Tried while the box is still empty, so a lack of free slots can't be the reason for the
    // refusal.
    EXPECT_FALSE(bench->TryPlaceCarriedRaw(loose)) << "only a carried potato is poured";
    EXPECT_TRUE(bench->TryPlaceCarriedRaw(carried));
    EXPECT_FALSE(carried.IsCarried());
    EXPECT_TRUE(carried.IsParked());
    EXPECT_TRUE(bench->RawZoneContains(carried.Owner().Position()));
    EXPECT_EQ(bench->CountRaw(session->CompleteThreshold()), 1);
}

TEST_F(WorkstationTest, OverflowLandsOnTheFloorBesideTheStandPoint) {
    const Vec3 drop = bench->FindRawOverflowDrop();
    const Vec3 stand = bench->StandPoint()->Position();
    EXPECT_NEAR(drop.y, stand.y + 0.24f, 0.05f) << "on the floor, raised by a potato's reach";
    // Height is left out here: any direction from the stand point passes, from 1.15 to 1.25 m
    // away.
    EXPECT_NEAR(glm::length(Vec2(drop.x - stand.x, drop.z - stand.z)), 1.2f, 0.05f);
}

}  // namespace
