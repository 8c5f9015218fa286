// What the game refuses to write or to restore, so that every file it accepts gives a shift that runs.
#include "persistence/saves/save_limits.h"
#include "persistence/save_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace SaveFixture;

// The baseline for the refusals below: they start from this shift, and a refusal proves something
// only if the unchanged shift passes. The carve data has a check of its own, as it has to be
// inflated to be judged.
TEST(SaveLimits, AShiftOfRealSizeKeepsToThem) {
    const SaveSnapshot shift = ShiftOfRealSize();
    EXPECT_TRUE(SaveLimits::Check(shift).Ok()) << SaveLimits::Check(shift).Error();
    EXPECT_TRUE(SaveLimits::CheckCarveData(shift).Ok());
}

// Each row makes one change to a shift that is otherwise valid and expects a refusal. The message
// is not compared, so a new row must avoid breaking a second rule by accident, above all the
// potato count, or it would pass for the wrong reason.
TEST(SaveLimits, ImpossibleShiftsAreRefused) {
    // Lambdas that capture this by reference run within this test, so it outlives them.
    const float notANumber = std::nanf("");
    struct Case {
        const char* what;
        std::function<void(SaveSnapshot&)> change;
    };
    // Where a change alters how many potatoes there are, the row corrects the total as well.
    // Emptying the sack, for example, takes its 5 potatoes off `expectedTotal`, so that the empty
    // sack itself is the only thing left to refuse.
    const Case cases[] = {
        {"a potato position that is not a number", [&](SaveSnapshot& s) { s.potatoes[1].position.y = notANumber; }},
        {"a potato far beyond the camp", [](SaveSnapshot& s) { s.potatoes[1].position.x = 2e5f; }},
        {"a potato of no size", [](SaveSnapshot& s) { s.potatoes[1].scale = 0; }},
        {"a potato as big as a house", [](SaveSnapshot& s) { s.potatoes[1].scale = 1000; }},
        {"a rotation that is not a number", [&](SaveSnapshot& s) { s.potatoes[1].rotation.w = notANumber; }},
        {"a pile entry of no size", [](SaveSnapshot& s) { s.pile[3].scale = -1; }},
        {"a pile entry at infinity", [](SaveSnapshot& s) { s.pile[3].position.z = INFINITY; }},
        {"a sack at infinity", [](SaveSnapshot& s) { s.sacks[0].position.x = -INFINITY; }},
        {"a player far away", [](SaveSnapshot& s) { s.playerPosition.y = -1e9f; }},
        {"a carve grid too large", [](SaveSnapshot& s) { s.potatoes[0].carve->Dims = IVec3(300); }},
        {"a carve voxel of two metres", [](SaveSnapshot& s) { s.potatoes[0].carve->VoxelSize = 2; }},
        {"a carve band of infinity", [](SaveSnapshot& s) { s.potatoes[0].carve->BandClamp = INFINITY; }},
        {"a carve with negative counters", [](SaveSnapshot& s) { s.potatoes[0].carve->RemovedFleshVoxels = -1; }},
        {"a cut potato without its carve", [](SaveSnapshot& s) { s.potatoes[0].carve.reset(); }},
        {"blood", [](SaveSnapshot& s) { s.potatoes[1].bloodSplatCount = 1; }},
        {"a blood splat", [](SaveSnapshot& s) { s.potatoes[1].bloodSplats = std::vector<Vec4>{Vec4(0)}; }},
        {"rot", [](SaveSnapshot& s) { s.potatoes[1].rotBlobs = std::vector<Vec4>{Vec4(0)}; }},
        {"machine peeling", [](SaveSnapshot& s) { s.potatoes[1].factoryPeelDepth = 0.1f; }},
        {"a machine peel depth that is not a number",
         [&](SaveSnapshot& s) { s.potatoes[1].factoryPeelDepth = notANumber; }},
        {"a sack in the wheelbarrow", [](SaveSnapshot& s) { s.sacks[0].barrowSlot = 0; }},
        {"an empty sack", [](SaveSnapshot& s) { s.sacks[0].potatoCount = 0, s.expectedTotal -= 5; }},
        {"a removed index twice", [](SaveSnapshot& s) { s.removedBaked.back() = s.removedBaked.front(); }},
        {"a removed index at the baked total", [](SaveSnapshot& s) { s.removedBaked.back() = s.bakedTotal; }},
        {"a negative removed index", [](SaveSnapshot& s) { s.removedBaked.back() = -1; }},
        {"a negative baked total", [](SaveSnapshot& s) { s.bakedTotal = -1, s.removedBaked.clear(); }},
        {"one potato too many", [](SaveSnapshot& s) { s.expectedTotal -= 1; }},
        {"one potato too few", [](SaveSnapshot& s) { s.expectedTotal += 1; }},
        {"sacks whose count wraps around in 32 bits",
         [](SaveSnapshot& s) {
             // 2147483647 + 2147483647 + 2 = 2^32, which is 0 in 32 bits. A narrow sum would match
             // the unchanged total, so the counts have to be added in a wider type.
             for (int32_t count : {INT32_MAX, INT32_MAX, 2})
                 s.sacks.push_back({Vec3(0), s.sacks[0].rotation, count, -1});
         }},
        {"more loose potatoes than a shift holds",
         [](SaveSnapshot& s) {
             // Fills the list with copies of an ordinary potato up to one above the limit.
             s.potatoes.resize(SaveLimits::MaxPotatoes + 1, s.potatoes[1]);
             // The fixture already counts its 8 loose potatoes, so only the added ones raise the
             // total. The sum is right again, and the length of the list remains as the reason to
             // refuse.
             s.expectedTotal += int32_t(SaveLimits::MaxPotatoes + 1 - 8);
         }},
        {"a boss", [](SaveSnapshot& s) { s.boss = BossRecord{}; }},
        {"a door",
         [](SaveSnapshot& s) {
             // The shift may not hold any door record, whatever it says.
             s.doors.push_back({"d", true});
         }},
        {"a guide done", [](SaveSnapshot& s) { s.guidesDone = std::vector<std::string>{"g"}; }},
        {"the quota", [](SaveSnapshot& s) { s.quotaTarget = 3; }},
        {"the radio off", [](SaveSnapshot& s) { s.radioSwitchedOff = true; }},
        {"the wheelbarrow", [](SaveSnapshot& s) { s.hasBarrow = true; }},
        {"puppy food", [](SaveSnapshot& s) { s.puppySatiety = 0.5f; }},
    };
    for (const Case& c : cases) {
        // Built anew for each row, since the change is made in place and would otherwise add to
        // the ones before it.
        SaveSnapshot shift = ShiftOfRealSize();
        c.change(shift);
        EXPECT_FALSE(SaveLimits::Check(shift).Ok()) << c.what;
    }
}

// The counterpart of the refusals: values that the restore replaces or ignores must not cost the
// player the save. All of them are set together, so a failure prints the message of the check that
// objected.
TEST(SaveLimits, WhatTheRestoreSetsAsideIsNoReasonToRefuse) {
    SaveSnapshot shift = ShiftOfRealSize();
    shift.playerYaw = std::nanf("");  // The player starts where the scene puts them.
    // A rotation of all zeros is read as no rotation, so it is accepted, unlike one that is not a
    // number.
    shift.pile[0].rotation = ZeroRotation;
    // An empty list says the same as a missing one; only a guide that is named in it counts as
    // state.
    shift.guidesDone = std::vector<std::string>{};
    shift.allBakedRemoved = true;
    // The fixture's baked potatoes that are not removed one by one number 190. With all of them
    // marked as removed they leave the total, and without this line the count would be wrong.
    shift.expectedTotal -= 190;
    EXPECT_TRUE(SaveLimits::Check(shift).Ok()) << SaveLimits::Check(shift).Error();
}

// Both directions of a mismatch: too little data for the grid, and a grid too large for the data.
TEST(SaveLimits, CarveDataMustInflateToItsGrid) {
    SaveSnapshot shift = ShiftOfRealSize();
    shift.potatoes[2].carve->Deflated.pop_back();
    EXPECT_FALSE(SaveLimits::CheckCarveData(shift).Ok());
    // Starts again from an undamaged shift, so that the second refusal comes from the grid alone.
    shift = ShiftOfRealSize();
    shift.potatoes[2].carve->Dims.x += 1;  // The same bytes no longer fill the grid.
    EXPECT_FALSE(SaveLimits::CheckCarveData(shift).Ok());
}

// Rotations of almost no length become the identity, others are brought to length 1. Dividing by
// the length of a zero rotation would give values that are not numbers and spread them into the
// scene.
TEST(SaveLimits, AZeroRotationReadsAsNone) {
    const Quat none = glm::identity<Quat>();
    EXPECT_EQ(SaveLimits::RotationOrNone(ZeroRotation), none);
    EXPECT_EQ(SaveLimits::RotationOrNone(Quat(1e-9f, 0, 0, 0)), none);
    // The arguments are w, x, y, z, so this is y = 2, which is halved to 1.
    const Quat stretched = SaveLimits::RotationOrNone(Quat(0, 0, 2, 0));
    EXPECT_FLOAT_EQ(stretched.y, 1.0f);
    EXPECT_FLOAT_EQ(glm::length(SaveLimits::RotationOrNone(Quat(1, 2, 3, 4))), 1.0f);
    EXPECT_EQ(SaveLimits::FiniteOrZero(std::nanf("")), 0.0f);
    EXPECT_EQ(SaveLimits::FiniteOrZero(-INFINITY), 0.0f);
    // An ordinary number passes through unchanged.
    EXPECT_EQ(SaveLimits::FiniteOrZero(12.5f), 12.5f);
}
