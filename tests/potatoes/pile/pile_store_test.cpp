// The pile store's rules at their edges: taking, burial, variants, frost, the save's checks, and what
// happens to positions that no cell can hold.
#include "potatoes/pile/pile_conservation.h"
#include "potatoes/pile/pile_fixture.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
// Checks the store and the conservation count at their limits with small piles whose results can
// be worked out by hand. Store tests put potatoes in, take them out or restore a state, then
// compare records, counts and the version, which must stand still when a call is refused or has
// nothing to do. The conservation tests need no store: they feed stored and live counts straight
// in and watch the expected total, the detached count and the warnings.
constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

// Sorted, so that the tests compare which records came out and not their order.
std::vector<int32_t> Baked(const std::vector<PileInstance>& taken) {
    std::vector<int32_t> records;
    for (const PileInstance& instance : taken) records.push_back(instance.BakedIndex());
    std::sort(records.begin(), records.end());
    return records;
}

TEST(PileStoreTest, TakesTheNearestWithinTheRadiusAndNothingForAnEmptyAsk) {
    // Five potatoes in a row, 0.1 m apart; the box makes each position exact.
    auto store = PileFixture::Built(
        PileFixture::Data({{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}, {0.3f, 0, 0}, {0.4f, 0, 0}}), {1.5f, 0, {1}});
    std::vector<PileInstance> taken;
    const uint32_t version = store->Version();
    // A potato lies exactly at this centre, so a radius of 0 gives nothing by rule, not for want
    // of a potato.
    EXPECT_EQ(store->TakeNearest({0, 0, 0}, 0, 3, taken, false), 0);
    EXPECT_EQ(store->TakeNearest({0, 0, 0}, 1, 0, taken, false), 0);
    EXPECT_EQ(store->TakeNearest({Nan, 0, 0}, 1, 3, taken, false), 0);
    EXPECT_EQ(store->Version(), version);
    // 0.4f is exactly twice 0.2f, so record 2 lies at the radius itself with no rounding error in
    // the difference.
    EXPECT_EQ(store->TakeNearest({0.4f, 0, 0}, 0.2f, 3, taken, false), 3) << "the one at exactly the radius counts";
    EXPECT_EQ(Baked(taken), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(store->Count(), 2);
    EXPECT_GT(store->Version(), version);
    // Neither taken twice nor lost: the rest come out, then none.
    taken.clear();
    // An infinite radius reaches the whole pile, and asking for 99 yields just the two that are
    // left.
    EXPECT_EQ(store->TakeNearest({0, 0, 0}, Infinity, 99, taken, true), 2);
    EXPECT_EQ(Baked(taken), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(store->TakeNearest({0, 0, 0}, Infinity, 99, taken, true), 0);
}

// The data is stored uncompacted because the heights sit close to the limit: 1 - 0.85f comes out
// slightly below 0.15f and stays takeable, while 1 - 0.84f is clearly over it.
TEST(PileStoreTest, APotatoMoreThanTheDepthUnderItsBinIsNeitherDrawnNorTaken) {
    // Three in one 0.25 m bin: the top one, one 0.15 m under it and one 0.16 m under it.
    const auto data = PileFixture::Data({{0.1f, 1, 0.1f}, {0.12f, 0.85f, 0.1f}, {0.1f, 0.84f, 0.12f}}, false);
    struct Case {
        float hide;
        std::vector<int32_t> takeable;
    } cases[] = {{0.15f, {0, 1}}, {0, {0, 1, 2}}};
    for (const Case& c : cases) {
        auto store = PileFixture::Built(data, {1.5f, c.hide, {1}});
        // The three potatoes share one cell, so cell 0 shows the full visible count, and it must
        // match what can be taken.
        EXPECT_EQ(store->VisibleCell(0).VisibleCount(), static_cast<int>(c.takeable.size())) << c.hide;
        std::vector<PileInstance> taken;
        store->TakeNearest({0.1f, 0.9f, 0.1f}, 1, 9, taken, false);
        EXPECT_EQ(Baked(taken), c.takeable) << c.hide;
    }
}

TEST(PileStoreTest, PutBackPotatoesKeepTheirVariantWithinRangeAndTheirFrostAsAByte) {
    auto store = PileFixture::Built(PileFixture::Data({{0, 0, 0}}), {1.5f, 0.15f, {1, 1, 1}});
    // Three weights allow variants 0 to 2, so 9 becomes 2 and -1 becomes 0. Frost is held in steps
    // of 1/127: 0.5 × 127 = 63.5 rounds to 64, -0.3 × 127 = -38.1 rounds to -38, and 2 is limited
    // to 1.
    struct Case {
        int32_t variant;
        float frost;
        int32_t storedVariant;
        float storedFrost;
    } cases[] = {{9, 0.5f, 2, 64 / 127.0f}, {-1, -0.5f, 0, -64 / 127.0f}, {1, -0.3f, 1, -38 / 127.0f}, {1, 2, 1, 1}};
    for (const Case& c : cases) {
        // Put far from the baked potato at the origin, so the small take below can find just this
        // one.
        ASSERT_TRUE(store->Return({{5, 0, 5}, {1, 0, 0, 0}, 1, c.frost, c.variant, 0}));
        std::vector<PileInstance> back;
        ASSERT_EQ(store->TakeNearest({5, 0, 5}, 0.1f, 1, back, false), 1);
        EXPECT_EQ(back[0].variant, c.storedVariant) << c.variant;
        EXPECT_FLOAT_EQ(back[0].frost, c.storedFrost) << c.frost;
        EXPECT_FALSE(back[0].IsBaked()) << "a potato put back is a live entry";
    }
    // -64 as a signed byte is 256 - 64 = 192, or 0xC0.
    EXPECT_EQ(PotatoPileStore::ToFrostByte(-0.5f), 0xC0);
    EXPECT_EQ(PotatoPileStore::ToFrostByte(-0.0f), 0);
    EXPECT_TRUE(PotatoPileStore::IsFrozenByte(45));
    EXPECT_FALSE(PotatoPileStore::IsFrozenByte(44));
    // 0xAD is -83 as a signed byte: larger than 45 in size, but negative frost does not count as
    // frozen.
    EXPECT_FALSE(PotatoPileStore::IsFrozenByte(0xAD));
    ASSERT_TRUE(store->Return({{5, 0, 5}, {1, 0, 0, 0}, 1, 0.5f, 0, 0}));
    EXPECT_EQ(store->FrozenCount(), 1);
}

TEST(PileStoreTest, WeightsDealVariantsAndAllZeroDealsOnlyTheFirst) {
    const auto data = PileFixture::Data(PileFixture::Heap(2000, 7));
    auto store = PileFixture::Built(data, {1.5f, 0.15f, {0, 0, 0}});
    auto dealt = PileFixture::Built(data, {1.5f, 0.15f, {1, 0, 3}});
    int counts[3] = {};
    for (int32_t i = 0; i < data->Count(); ++i) {
        EXPECT_EQ(store->BakedVariant(i), 0);
        ++counts[dealt->BakedVariant(i)];
    }
    EXPECT_EQ(counts[1], 0) << "weight 0 is never dealt";
    // Weights 1, 0 and 3 give the third variant 3/4 of 2000, or 1500. For independent draws the
    // standard deviation is about 19, so the margin of 100 leaves ample room for chance.
    EXPECT_NEAR(counts[2], 1500, 100);
    // Count() is the first index past the end.
    EXPECT_THROW(store->BakedVariant(data->Count()), std::out_of_range);
}

TEST(PileStoreTest, PositionsThatNoCellCanHoldAreRefusedOrKeptAtTheEdgeWithoutLoss) {
    auto store = PileFixture::Built(PileFixture::Data({{0, 0, 0}}));
    LogCapture log;
    for (const Vec3& bad : {Vec3(Nan, 0, 0), Vec3(0, Infinity, 0), Vec3(0, 0, -Infinity)})
        EXPECT_FALSE(store->Return({bad, {1, 0, 0, 0}, 1, 0, 0, 0}));
    EXPECT_FALSE(store->Return({{0, 0, 0}, {Nan, 0, 0, 0}, 1, 0, 0, 0}));
    EXPECT_FALSE(store->Return({{0, 0, 0}, {1, 0, 0, 0}, 0, 0, 0, 0}));
    // One error for each refusal: three positions, one rotation and one scale of 0.
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    EXPECT_EQ(store->Count(), 1);
    // Far out but finite: stored in the outermost cell and found again there.
    for (const Vec3& far : {Vec3(1e30f, 0, 0), Vec3(-3e38f, 1e20f, 5e37f)}) {
        // Such coordinates divided by the cell size exceed the range of int, where a plain cast is
        // undefined. Squaring -3e38 would overflow as well, but the distance is measured from the
        // potato's own place and stays 0.
        ASSERT_TRUE(store->Return({far, {1, 0, 0, 0}, 1, 0, 0, 0}));
        std::vector<PileInstance> back;
        EXPECT_EQ(store->TakeNearest(far, 1, 5, back, false), 1);
    }
    EXPECT_EQ(store->Count(), 1);
    // One unusable live potato refuses the whole restore.
    EXPECT_FALSE(store->RestorePile(1, {}, std::vector<PileInstance>{{{Nan, 0, 0}, {1, 0, 0, 0}, 1, 0, 0, 0}}));
    // The last field is the index plus one, so this names record 4 in a pile that has just record
    // 0.
    EXPECT_FALSE(store->RollbackTake({{0, 0, 0}, {1, 0, 0, 0}, 1, 0, 0, 5}));
}

TEST(PileStoreTest, SaveStateNamesTheRecordsGoneAndRefusesAStateThatDoesNotFit) {
    const auto data = PileFixture::Data(PileFixture::Heap(1200, 3));
    auto store = PileFixture::Built(data);
    PileSaveState fresh = store->CollectSaveState();
    EXPECT_TRUE(fresh.removedBaked.empty());
    EXPECT_FALSE(fresh.allBakedRemoved);
    EXPECT_EQ(fresh.bakedTotal, 1200);

    // Saved against the first 1000 records, with 3 and 999 gone.
    ASSERT_TRUE(store->RestorePile(1000, std::vector<int32_t>{3, 999}, {}));
    // 1000 saved records less the two gone. Records 1000 to 1199 were unknown to the save and
    // count as removed, as 1100 shows.
    EXPECT_EQ(store->Count(), 998);
    EXPECT_TRUE(store->IsRemoved(1100));
    const uint32_t version = store->Version();
    struct Case {
        const char* what;
        int32_t total;
        std::vector<int32_t> removed;
    } refused[] = {{"more records than the pile has", 1201, {}},
                   {"no records", 0, {}},
                   {"an index named twice", 1200, {5, 5}},
                   {"a negative index", 1200, {-1}},
                   {"the saved total itself", 1000, {1000}}};
    for (const Case& c : refused) EXPECT_FALSE(store->RestorePile(c.total, c.removed, {})) << c.what;
    EXPECT_EQ(store->Count(), 998) << "a refused state changes nothing";
    EXPECT_EQ(store->Version(), version);

    // Everything taken: the flag stands for the list.
    std::vector<PileInstance> all;
    // 5000 is more than the 998 stored, so the count does not limit the take.
    store->TakeNearest({3, 0, 3}, Infinity, 5000, all, true);
    ASSERT_TRUE(store->Return({{1, 2, 3}, Math::Euler(0, 40), 1.1f, -0.3f, 0, 0}));
    const PileSaveState empty = store->CollectSaveState();
    EXPECT_TRUE(empty.allBakedRemoved);
    EXPECT_TRUE(empty.removedBaked.empty());
    ASSERT_EQ(empty.live.size(), 1u);
    // The frost comes back as the stored step, -38/127 or about -0.299, not as the -0.3 put in.
    EXPECT_NEAR(empty.live[0].frost, -38 / 127.0f, 1e-6f);
    auto loaded = PileFixture::Built(data);
    // Rebuild keeps only the live potatoes handed in: the 1200 baked records this store began with
    // are gone afterwards.
    ASSERT_TRUE(loaded->Rebuild(empty.live));
    EXPECT_EQ(loaded->Count(), 1);
    const PileSaveState again = loaded->CollectSaveState();
    EXPECT_NEAR(glm::distance(again.live[0].position, empty.live[0].position), 0, 1e-6f);
    EXPECT_NEAR(again.live[0].scale, 1.1f, 1e-5f);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(again.live[0].rotation, empty.live[0].rotation)), 1, 1e-5f);
    loaded->ResetToBaked();
    EXPECT_EQ(loaded->Count(), 1200);

    auto none = PileFixture::Built(nullptr);
    EXPECT_FALSE(none->CollectSaveState().allBakedRemoved) << "a pile without records is not emptied";
    std::vector<PileInstance> nothing;
    EXPECT_EQ(none->TakeNearest({0, 0, 0}, 5, 5, nothing, true), 0);
}

TEST(PileConservationTest, CountsHoldThroughLossesAndRestoresAndAMismatchIsToldOnce) {
    LogCapture log;
    PileConservation count;
    EXPECT_TRUE(count.Check(100, 10)) << "the first total is the baseline";
    EXPECT_EQ(count.ExpectedTotal(), 110);
    count.RecordLost();  // A live potato was sold.
    // The sale lowers the expected total to 109, which 100 stored and 9 live meet.
    EXPECT_TRUE(count.Check(100, 9));
    EXPECT_EQ(count.Lost(), 1);
    // 108 against 109 warns, the same total again stays silent, and 107 warns a second time.
    EXPECT_FALSE(count.Check(100, 8));
    EXPECT_FALSE(count.Check(100, 8));
    EXPECT_FALSE(count.Check(100, 7));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "once for each distinct wrong total";

    // Detached is what the saved total leaves over: 100 - 90 - 5 = 5.
    count.Restore(100, 90, 5);
    EXPECT_EQ(count.Detached(), 5);
    EXPECT_EQ(count.Lost(), 0);
    EXPECT_TRUE(count.Check(90, 5));
    // 98 + 5 exceeds 100, so the remainder is -3: the total falls back to -1, meaning no baseline,
    // and detached to 0.
    count.Restore(100, 98, 5);
    EXPECT_EQ(count.ExpectedTotal(), -1);
    EXPECT_EQ(count.Detached(), 0);
    EXPECT_TRUE(log.Contains("Negative detached count after load (-3)"));
}
TEST(PileConservationTest, ContentsAddedAfterTheBaselineAndDetachedSalesKeepTheCountWhole) {
    LogCapture log;
    PileConservation count;
    // Registered ahead of the baseline, these 30 become part of it: 100 + 0 + 30 = 130.
    count.RegisterDetached(30);  // A sack placed by hand, before the first check.
    EXPECT_TRUE(count.Check(100, 0));
    EXPECT_EQ(count.ExpectedTotal(), 130);
    count.RegisterDetached(12);  // A sack that joins the shift later brings its potatoes with it.
    count.RegisterDetached(-4);  // Nothing leaves through registering.
    EXPECT_EQ(count.ExpectedTotal(), 142);
    EXPECT_TRUE(count.Check(100, 0));

    // After a restore a potato outside the live list is detached; selling it takes it out of the total.
    count.Restore(142, 100, 0);
    // The restore leaves 142 - 100 - 0 = 42 detached. This sale lowers both that and the total by
    // one, so 100 + 0 + 41 still meets 141.
    count.RecordDetachedLost();
    EXPECT_EQ(count.Detached(), 41);
    EXPECT_EQ(count.ExpectedTotal(), 141);
    EXPECT_TRUE(count.Check(100, 0));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}
}  // namespace
