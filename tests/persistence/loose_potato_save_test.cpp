// The live potatoes of a saved shift: loose, parked in the bench's raw box and half peeled, they come
// back as they were and in the count; a sliver left in the basin waits there while the player is away
// and across a load; a shift with a potato in the hand, at the knife or unaccounted for is not saved,
// with a reason; quitting in the middle of peeling still saves; a pile potato let go from the hand lies
// on the floor after a load instead of hanging where it was let go.
#include "carving/carving_fixture.h"
#include "carving/voxel_potato.h"
#include "frame/player/player_move.h"
#include "potatoes/delivery/still_water_volume.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/peeling/workstation/workstation.h"
#include "potatoes/sacks/patato_sack_interactable.h"
#include "progression/quests/quest_manager.h"
#include "shift_save_fixture.h"

#include <algorithm>
#include <random>
#include <tuple>

using namespace std::chrono_literals;

namespace {

// Starts each test on a fresh shift in which potatoes can be carved. The helpers take potatoes out
// of the pile's store and spawn them as live ones, so the shift's total still adds up and a save
// is accepted. Tests then save, reload and compare the records or the live potatoes.
class LoosePotatoSaveTest : public ShiftSaveTest {
protected:
    void SetUp() override {
        StartFresh();
        ASSERT_TRUE(RunUntil([this] { return Activator().IsMobileCarveReady(); }, 10s));
    }
    PotatoPileActivator& Activator() { return *TheWorld().Find<PotatoPileActivator>(); }
    Workstation& Bench() { return Find<Workstation>("/Hall/Raw box"); }
    PatatoSackInteractable& Sack() { return *TheWorld().Find<PatatoSackInteractable>(); }

    /// A potato taken out of the pile and set down at `at`, as the activator does with live ones: resting
    /// kinematic on its spot, or already loose.
    PotatoInstance& Take(const Vec3& at, bool resting = false) {
        // The potato leaves the store and comes back as a live object with the same scale and
        // variant. Taking it without spawning one would unbalance the shift, and the save would be
        // refused. `at(0)` throws if the pile gave nothing.
        PotatoPileStore& store = Find<PotatoPileRenderer>("/Great pile").Store();
        std::vector<PileInstance> taken;
        store.TakeNearest(store.Data()->Center(), 4, 1, taken, true);
        return *Activator().SpawnLoaded(at, Quat(1, 0, 0, 0), taken.at(0).scale, resting, true, taken.at(0).variant);
    }
    /// A potato with one stroke taken off its skin.
    PotatoInstance& TakeHalfPeeled(const Vec3& at) {
        PotatoInstance& potato = Take(at);
        VoxelPotato& body = potato.EnsureCarveable();
        // One stroke is enough to count as cut and to give a peeled fraction above 0.
        body.ApplyBrush(CarvingFixture::Stroke(body.Body(), Vec3(0, 0.2f, 0), Vec3(1, 0, 0), 0.02f, 0.012f, 0.003f));
        RunFrames(1);
        return potato;
    }
    std::vector<PotatoInstance*> Live() {
        std::vector<PotatoInstance*> live;
        // Leaves out inactive potatoes and those of other scenes, so the size of the result is the
        // number of potatoes really in play.
        for (PotatoInstance* potato : PotatoInstance::All())
            if (potato->IsActiveAndEnabled() && potato->Owner().OwnerScene() == &TheWorld().ActiveScene())
                live.push_back(potato);
        return live;
    }
};

/// The potatoes of two saves of one shift, matched by where they lie: each as it was, to a millimetre,
/// its carve and its peel trail the same to the byte.
void ExpectSamePotatoes(const std::vector<PotatoRecord>& saved, const std::vector<PotatoRecord>& again) {
    // A failed assertion here returns from this helper only; the calling test goes on.
    ASSERT_EQ(saved.size(), again.size());
    for (const PotatoRecord& a : saved) {
        // Matched by place, so the order of the records does not matter. The potatoes must lie
        // more than a millimetre apart for the match to be clear.
        const auto match = std::find_if(again.begin(), again.end(), [&a](const PotatoRecord& b) {
            return glm::distance(a.position, b.position) < 1e-3f;
        });
        ASSERT_NE(match, again.end()) << a.position.x << ", " << a.position.y << ", " << a.position.z;
        const PotatoRecord& b = *match;
        // A quaternion and its negative are the same rotation, hence the absolute value. The limit
        // allows about 1.6 degrees of difference.
        EXPECT_GT(std::fabs(glm::dot(a.rotation, b.rotation)), 1 - 1e-4f);
        EXPECT_EQ(std::tie(a.isKinematic, a.hasBeenCut, a.variant, a.scale, a.hasTracker, a.trackerConsumed),
                  std::tie(b.isKinematic, b.hasBeenCut, b.variant, b.scale, b.hasTracker, b.trackerConsumed));
        // A missing trail and an empty one count as equal.
        EXPECT_EQ(a.trackerCells.value_or(std::vector<int64_t>{}), b.trackerCells.value_or(std::vector<int64_t>{}));
        EXPECT_EQ(a.peeledFraction, b.peeledFraction);
        EXPECT_EQ(a.wasteFraction, b.wasteFraction);
        ASSERT_EQ(a.carve.has_value(), b.carve.has_value());
        // Both sides have no carve here, so there is nothing more to compare for this potato.
        if (!a.carve) continue;
        EXPECT_EQ(a.carve->Dims, b.carve->Dims);
        EXPECT_EQ(std::tie(a.carve->RemovedSkinVoxels, a.carve->RemovedFleshVoxels, a.carve->SeveredVoxels),
                  std::tie(b.carve->RemovedSkinVoxels, b.carve->RemovedFleshVoxels, b.carve->SeveredVoxels));
        EXPECT_EQ(a.carve->Deflated, b.carve->Deflated) << "the carve comes back to the byte";
    }
}

}  // namespace

TEST_F(LoosePotatoSaveTest, LoosePotatoesComeBackParkedCarvedAndCounted) {
    // The first of three: this one lies loose, away from the bench.
    Take(Vec3(7.2f, 0.3f, 1.2f));
    PotatoInstance& raw = Take(Bench().PourAnchor() + Vec3(0, 0.1f, 0));
    Bench().PlaceRaw(raw);
    PotatoInstance& halfPeeled = TakeHalfPeeled(Bench().PourAnchor() + Vec3(0, 0.2f, 0));
    Bench().PlaceRaw(halfPeeled);
    ASSERT_TRUE(raw.IsParked() && halfPeeled.IsParked());
    // Kept as a number, to compare with the carve that comes back after the reload.
    const float peeled = halfPeeled.Carve()->PeeledFraction();
    ASSERT_GT(peeled, 0);
    RunFor(1s);
    ASSERT_TRUE(Manager().TrySave()) << Manager().SaveProblemText();
    const SaveSnapshot saved = ReadSlot(0).Value();
    ASSERT_EQ(saved.potatoes.size(), 3u);
    EXPECT_EQ(saved.expectedTotal, Activator().ExpectedTotal());
    int kinematic = 0, cut = 0;
    for (const PotatoRecord& record : saved.potatoes) {
        // Each flag adds 0 or 1, so the sums count the records.
        kinematic += record.isKinematic;
        cut += record.hasBeenCut;
        EXPECT_FALSE(record.hasBeenCut && record.isKinematic) << "a half-peeled potato in the box is saved loose";
    }
    // Only the raw potato parked in the box is kinematic. The loose one and the half-peeled one
    // are not.
    EXPECT_EQ(kinematic, 1);
    EXPECT_EQ(cut, 1);

    ASSERT_TRUE(Reload(0));
    RunFrames(10);
    // Looked up afresh, because `raw` and `halfPeeled` belong to the shift before the load.
    const std::vector<PotatoInstance*> live = Live();
    ASSERT_EQ(live.size(), 3u);
    int parked = 0;
    for (PotatoInstance* potato : live) {
        parked += potato->IsParked();
        // Uncut potatoes have no carve, so only the half-peeled one is compared.
        if (const IPotatoCarveState* carve = potato->Carve()) {
            EXPECT_NEAR(carve->PeeledFraction(), peeled, 1e-6f);
        }
    }
    EXPECT_EQ(parked, 2) << "the raw potato takes up its slot again, and the bench seats the half-peeled one";
    // Saved again at once, the shift is the one that was loaded.
    ASSERT_TRUE(Manager().TrySave()) << Manager().SaveProblemText();
    ExpectSamePotatoes(saved.potatoes, ReadSlot(0).Value().potatoes);
    // The seated potatoes hold their slots: the next one goes into a free slot, not into one of them.
    PotatoInstance& next = Take(Bench().PourAnchor() + Vec3(0, 0.1f, 0));
    Bench().PlaceRaw(next);
    ASSERT_TRUE(next.IsParked());
    for (PotatoInstance* potato : live) {
        if (potato->IsParked()) {
            // The parked potatoes must be more than 5 cm away from the new one. Sharing a slot
            // would put them on top of each other.
            EXPECT_GT(glm::distance(potato->Owner().Position(), next.Owner().Position()), 0.05f);
        }
    }
    // Taking another potato only moves it from the pile to the live ones, so the total stays as
    // saved.
    EXPECT_EQ(Activator().ExpectedTotal(), saved.expectedTotal);
    ASSERT_TRUE(Manager().TrySave()) << Manager().SaveProblemText() << " a potato parked this frame";
    EXPECT_EQ(ReadSlot(0).Value().potatoes.size(), 4u);
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
}

TEST_F(LoosePotatoSaveTest, APilePotatoLetGoFromTheHandLiesLooseOnTheFloorAfterALoad) {
    // Taken off its spot in the pile, where it rested kinematic, and let go unpeeled.
    const Ref<PotatoInstance> taken = &Take(Vec3(7.2f, 0.3f, 1.2f), true);
    // The test means something only if the potato starts kinematic, since the session has to leave
    // it loose.
    ASSERT_TRUE(taken->Body()->IsKinematic());
    PeelSession::Instance()->Begin(*taken);
    ASSERT_TRUE(PeelSession::Instance()->IsActive());
    RunFrames(2);
    PeelSession::Instance()->End();
    // Time for the potato to come to rest after the hand lets go.
    RunFor(2s);
    ASSERT_TRUE(Manager().TrySave()) << Manager().SaveProblemText();
    ASSERT_EQ(ReadSlot(0).Value().potatoes.size(), 1u);
    // A record still marked kinematic would hang in place after the load.
    EXPECT_FALSE(ReadSlot(0).Value().potatoes[0].isKinematic);

    ASSERT_TRUE(Reload(0));
    RunFor(2s);
    const std::vector<PotatoInstance*> live = Live();
    ASSERT_EQ(live.size(), 1u);
    const PotatoInstance& loaded = *live[0];
    EXPECT_FALSE(loaded.Body()->IsKinematic()) << "a loose potato that the world moves";
    // It was taken at a height of 0.3 m, so one that never fell would fail this limit.
    EXPECT_LT(loaded.Owner().Position().y, 0.2f) << "on the floor, not where the hand let it go";
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
}

TEST_F(LoosePotatoSaveTest, ASliverLeftInTheBasinWaitsThereWhileThePlayerIsAwayAndAcrossALoad) {
    // Completing these pages opens the pile, which the way back into the store further down
    // depends on.
    for (QuestId page : {QuestId::Reveille, QuestId::SackRun, QuestId::FirstCut, QuestId::WarmUp})
        QuestManager::Instance()->DebugCompletePage(page);
    ASSERT_TRUE(Activator().PileOpen()) << "far potatoes at rest go back to the pile from now on";
    const StillWaterVolume& basin = Find<StillWaterVolume>("/Delivery/Sell basin");
    PlayerMove& walker = Find<PlayerMove>("/Player");
    walker.Warp({8.6f, 0.02f, 1.6f});
    // Cut down to under a third of itself, and a raw potato beside it.
    const Ref<PotatoInstance> sliver = &Take({8.4f, 0.95f, 3.1f});
    VoxelPotato& body = sliver->EnsureCarveable();
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(-1, 1);
    // Stops at 30 % left or after 4000 strokes, whichever comes first. The assertion after the
    // loop catches a potato that is still too big.
    for (int i = 0; i < 4000 && body.RemainingFraction() > 0.3f; ++i) {
        const Vec3 from(unit(random), unit(random), unit(random));
        // The fixed z of 0.2 keeps the stroke's direction from ever being zero.
        const Vec3 along(unit(random), unit(random), 0.2f);
        BrushOp op =
            CarvingFixture::Stroke(body.Body(), Carve::Scaled(from + 1e-3f) * 0.2f, along, 0.03f, 0.012f, 0.01f);
        op.MaxDepthBelowOriginal = 0.05f;
        body.ApplyBrush(op);
    }
    // Later compared exactly, not within a tolerance: neither the wait nor the load may change the
    // carve at all.
    const float remaining = body.RemainingFraction();
    ASSERT_LT(remaining, 0.3f);
    const Ref<PotatoInstance> raw = &Take({8.9f, 0.95f, 3.1f});
    RunFor(3s);
    // Read after three seconds in the water. The raw potato is recognised by this spot later on.
    const Vec3 rawSpot = raw->Owner().Position();
    const auto inTheBasin = [&] {
        // The reference is tested first, because the potato may have been destroyed, and the other
        // checks would then read through nothing.
        return sliver && sliver->IsActiveAndEnabled() && basin.Contains(sliver->Owner().Position()) &&
               sliver->Carve() && sliver->Carve()->RemainingFraction() == remaining;
    };
    ASSERT_TRUE(inTheBasin()) << "afloat in the basin";

    walker.Warp({0, 0.02f, 4});  // in the office
    // The office is about 9 m from the basin, and ten seconds give the activator time to put
    // resting potatoes away.
    RunFor(10s);
    EXPECT_TRUE(inTheBasin()) << "a cut potato is never put back into the pile";
    EXPECT_FALSE(raw->IsActiveAndEnabled()) << "the raw one went back into the pile's store where it lay";
    walker.Warp({8.6f, 0.02f, 1.6f});
    RunFor(2s);
    EXPECT_TRUE(inTheBasin());
    // Looks for any uncut potato on the old spot, since the one taken out again need not be the
    // same object.
    const auto rawBack = std::ranges::any_of(Live(), [&](PotatoInstance* potato) {
        return !potato->Carve() && glm::distance(potato->Owner().Position(), rawSpot) < 0.01f;
    });
    EXPECT_TRUE(rawBack) << "and was taken out of it again on its spot";

    const Vec3 spot = sliver->Owner().Position();
    ASSERT_TRUE(Manager().TrySave()) << Manager().SaveProblemText();
    ASSERT_TRUE(Reload(0));
    RunFor(1s);
    // Kept in a variable because `restored` is an iterator into it; searching a temporary would
    // leave nothing to point at.
    const std::vector<PotatoInstance*> loaded = Live();
    const auto restored = std::ranges::find_if(loaded, [&](PotatoInstance* potato) {
        return potato->Carve() && glm::distance(potato->Owner().Position(), spot) < 0.01f;
    });
    ASSERT_NE(restored, loaded.end()) << "the sliver comes back where it floated";
    EXPECT_EQ((*restored)->Carve()->RemainingFraction(), remaining) << "cut as it was";
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
}

TEST_F(LoosePotatoSaveTest, AShiftInMotionOrOutOfBalanceIsNotSaved) {
    // `make` brings about a state that must block the save and `undo` takes it back. `problem` is
    // the expected reason, and `logged` is a part of the expected log line, or null where none is
    // checked.
    struct Case {
        const char* what;
        std::function<void()> make, undo;
        const char* problem;
        const char* logged;
    };
    // Shared by several cases, so each `undo` has to leave it loose and whole for the next.
    PotatoInstance& potato = Take(Vec3(7.2f, 0.3f, 1.2f));
    RunFor(1s);
    PotatoPileStore& store = Find<PotatoPileRenderer>("/Great pile").Store();
    // Holds the instance taken from the pile, so that `undo` can give the same one back.
    std::vector<PileInstance> gone;
    const std::vector<Case> cases = {
        {"a potato in the hand", [&] { potato.OnGrabbed(); }, [&] { potato.OnReleased(Vec3(0)); }, "busy",
         "Release held potatoes and finish deliveries before saving."},
        {"a potato on its way to be sold", [&] { potato.SetDeliveryCommitted(true); },
         [&] { potato.SetDeliveryCommitted(false); }, "busy", "finish deliveries"},
        {"a kinematic potato in the box that is not parked",
         [&] {
             // Put into the box by hand, without PlaceRaw, so it is kinematic there but holds no
             // slot.
             potato.Owner().SetPosition(Bench().PourAnchor() - Vec3(0, 0.05f, 0));
             potato.Body()->SetKinematic(true);
         },
         [&] {
             // Made dynamic again before it goes back to its first spot.
             potato.Body()->SetKinematic(false);
             potato.Owner().SetPosition(Vec3(7.2f, 0.3f, 1.2f));
         },
         "busy", "This potato's parking state cannot be represented in v43."},
        {"a potato gone from the pile unaccounted",
         [&] { store.TakeNearest(store.Data()->Center(), 4, 1, gone, true); }, [&] { store.Return(gone.back()); },
         "busy", "Pile, loose potatoes and sacks do not balance."},
        {"a sack in the hand", [this] { Sack().BeginCarry(); }, [this] { Sack().EndCarry(Vec3(0)); }, "busy",
         "Release the sack and let the spill finish before saving."},
        {"a peel session", [&] { PeelSession::Instance()->Begin(potato); }, [&] { PeelSession::Instance()->End(); },
         "peeling", nullptr},
    };
    for (const Case& c : cases) {
        // Without this a line from an earlier case could match: the first case's message also
        // contains "finish deliveries".
        log.lines.clear();
        c.make();
        RunFrames(2);
        EXPECT_FALSE(Manager().TrySave()) << c.what;
        EXPECT_EQ(Manager().LastSaveProblem(), c.problem) << c.what;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        }
        c.undo();
        RunFrames(2);
        // The save must work once the state is undone. This shows that the state alone blocked it,
        // and that the next case starts from a shift that can be saved.
        EXPECT_TRUE(Manager().TrySave()) << c.what << ": " << Manager().SaveProblemText();
    }
}

TEST_F(LoosePotatoSaveTest, QuittingWhilePeelingEndsTheSessionAndSaves) {
    PotatoInstance& potato = TakeHalfPeeled(Vec3(7.2f, 0.3f, 1.2f));
    PeelSession::Instance()->Begin(potato);
    ASSERT_TRUE(PeelSession::Instance()->IsActive());
    // A plain TrySave is refused during a session with the reason "peeling", so quitting has to
    // end the session before it saves.
    Manager().OnApplicationQuit();
    EXPECT_FALSE(PeelSession::Instance()->IsActive());
    const Result<SaveSnapshot> saved = ReadSlot(0);
    // Asserted before the value is read, with the save's own reason as the message.
    ASSERT_TRUE(saved.Ok()) << Manager().SaveProblemText();
    ASSERT_EQ(saved.Value().potatoes.size(), 1u);
    EXPECT_TRUE(saved.Value().potatoes[0].hasBeenCut);
}
