// The bucket, played through the keys and the mouse: bought, taken up with its key, it scoops what is
// in the centre of view at its rate and up to its capacity, and pours into the bench's free slots.
#include "potatoes/hand/potato_bucket.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "frame/input/input_driver.h"
#include "frame/input/touch/touch_shift_link.h"
#include "hand_fixture.h"
#include "potatoes/peeling/tools/player_tool_switcher.h"
#include "potatoes/pile/potato_pile_activator.h"
#include "potatoes/pile/potato_pile_renderer.h"
#include "progression/quests/quest_manager.h"
#include "shared/mound_shape.h"

namespace {

// Starts each test with the bucket in hand and the player facing open floor. A failed ASSERT in
// SetUp keeps the test body from running, which matters because Bucket() dereferences what it
// finds without a check.
class BucketTest : public HandTest {
protected:
    void SetUp() override {
        HandTest::SetUp();
        Upgrades().Grant(UpgradeId::CarryCapacity, 1);
        Upgrades().Grant(UpgradeId::ToolBucket, 1);
        PlacePlayer(Spot, -90, 50);
        Tap(Key::Digit2);
        ASSERT_EQ(TheWorld().Find<PlayerToolSwitcher>()->Current(), PlayerTool::Bucket);
        ASSERT_NE(TheWorld().Find<PotatoBucket>(), nullptr) << "the bucket is in hand";
        // OnAnyCollected is static and not tied to one bucket, and the callback captures the
        // fixture, so the subscription is kept as a member and ends with it.
        scoops = PotatoBucket::OnAnyCollected().Subscribe([this](int32_t count) {
            scoopTimes.push_back(Time::Now());
            EXPECT_EQ(count, 1);
        });
    }

    PotatoBucket& Bucket() { return *TheWorld().Find<PotatoBucket>(); }
    /// Potatoes in a row straight ahead on the floor, the nearest first.
    std::vector<PotatoInstance*> Row(int count) {
        std::vector<PotatoInstance*> row;
        // Distances run 1.1, 1.22, 1.34 m and so on. The half second afterwards lets the potatoes
        // come to rest before a test uses them.
        for (int i = 0; i < count; ++i) row.push_back(&SpawnAhead(1.1f + 0.12f * static_cast<float>(i)));
        RunFor(std::chrono::milliseconds(500));
        return row;
    }
    void Scoop(std::chrono::milliseconds held) {
        Mouse(MouseButton::Left, true);
        RunFor(held);
        Mouse(MouseButton::Left, false);
    }
    int ShownSlots() {
        int shown = 0;
        for (const Ref<Transform>& slot : Bucket().fillSlots) shown += slot->ActiveSelf();
        return shown;
    }

    static constexpr Vec3 Spot{8.5f, 0, 0.8f};
    std::vector<double> scoopTimes;
    // Declared after scoopTimes, so it is destroyed before the list its callback writes to.
    Subscription scoops;
};

TEST_F(BucketTest, HoldingAttackScoopsTheNearestPotatoInViewAtTheBucketsRate) {
    struct Case {
        float rate, seconds;
    };
    // A rate of 4 means 0.25 s between potatoes. A rate of 0.5 would mean 2 s, yet 1 s is
    // expected: the bucket never works slower than one a second, and so two scoops fit into the
    // 1.1 s hold.
    for (const Case& c : {Case{4, 0.25f}, Case{0.5f, 1}}) {
        Bucket().collectRate = c.rate;
        const std::vector<PotatoInstance*> row = Row(3);
        // The stock carries over from the first case to the second, so the first new potato sits
        // at this index and not at 0.
        const size_t before = Bucket().Stock().size();
        scoopTimes.clear();
        Scoop(std::chrono::milliseconds(1100));
        ASSERT_GE(scoopTimes.size(), 2u) << c.rate;
        for (size_t i = 1; i < scoopTimes.size(); ++i)
            EXPECT_GE(scoopTimes[i] - scoopTimes[i - 1], c.seconds - 1e-6) << "one potato a " << c.seconds << " s";
        ASSERT_GT(Bucket().Stock().size(), before);
        EXPECT_EQ(Bucket().Stock()[before], row.front()) << "the nearest along the view first";
        for (const Ref<PotatoInstance>& potato : Bucket().Stock()) {
            EXPECT_TRUE(potato->IsCarried() && !potato->IsHeld());
            EXPECT_TRUE(potato->Owner().IsChildOf(Bucket().model.Get() ? *Bucket().model : Bucket().Owner()));
            EXPECT_FALSE(potato->GetComponent<MeshRenderer>()->IsEnabled()) << "the bucket's props show it";
        }
        EXPECT_EQ(ShownSlots(), Bucket().StoredCount());
    }
}

TEST_F(BucketTest, AFullBucketScoopsNothingAndNeitherFrozenNorHiddenPotatoesAreTaken) {
    Bucket().capacity = 2;
    Row(3);
    Scoop(std::chrono::seconds(2));
    EXPECT_EQ(Bucket().StoredCount(), 2);
    EXPECT_TRUE(Bucket().IsFull());

    // With room for more, a potato left lying is left for its own sake and not because the bucket
    // is full.
    Bucket().capacity = 12;
    Look(-130, 50);  // Away from the potato left over.
    PotatoInstance& frozen = SpawnAhead(1.3f, 0.15f);
    frozen.SetFrost(0.35f);
    PotatoInstance& peeledInPlace = SpawnAhead(1.3f, -0.15f);
    peeledInPlace.worldPeelOnly = true;
    // A crate on the floor hides a potato that lies where the centre of view meets the floor.
    SceneObject& crate = TheWorld().CreateObject("Crate");
    // Dropping the vertical part of the view direction puts the crate one metre ahead along the
    // floor. Its centre is 0.15 m up, half its height, so it stands on the ground between the
    // camera and the potato at 1.34 m.
    crate.SetPosition(ThePlayer().Owner().Position() + glm::normalize(Camera().Forward() * Vec3(1, 0, 1)) * 1.0f +
                      Vec3(0, 0.15f, 0));
    crate.AddComponent<BoxCollider>().size = {0.3f, 0.3f, 0.3f};
    crate.GetComponent<BoxCollider>()->Refresh();
    PotatoInstance& hidden = SpawnAhead(1.34f);
    RunFor(std::chrono::milliseconds(500));
    Scoop(std::chrono::seconds(2));
    EXPECT_EQ(Bucket().StoredCount(), 2) << "frozen, peeled-in-place and hidden potatoes stay";
    EXPECT_FALSE(frozen.IsCarried());
    EXPECT_FALSE(peeledInPlace.IsCarried());
    EXPECT_FALSE(hidden.IsCarried());
    // Taking the crate away and scooping the same potato proves that the crate was what protected
    // it.
    TheWorld().Destroy(crate);
    RunFrames(1);
    Scoop(std::chrono::seconds(1));
    EXPECT_TRUE(hidden.IsCarried()) << "in plain view it is scooped";
}

TEST_F(BucketTest, PouringFillsTheFreeSlotsWithTheLastScoopedAndKeepsTheRest) {
    const std::vector<PotatoInstance*> row = Row(5);
    // Makes the bodies kinematic beforehand, so that the check after pouring can tell whether the
    // bucket leaves them dynamic.
    for (PotatoInstance* potato : row) potato->Body()->SetKinematic(true);  // as pile potatoes lie
    Scoop(std::chrono::seconds(2));
    ASSERT_EQ(Bucket().StoredCount(), 5);
    Click(MouseButton::Right);
    EXPECT_EQ(Bucket().StoredCount(), 5) << "nothing is poured without a raw box in view";

    // Three slots for five potatoes: pouring works from the end of the stock, so row[2] to row[4]
    // go into the box and row[0] and row[1] stay in the bucket.
    Bench().rawSlotCapacity = 3;
    PlacePlayer({6.05f, 0, 2.3f}, 0, 28);
    ASSERT_TRUE(Bucket().HasAimedPourTarget());
    EXPECT_TRUE(TouchShiftLink::Current().BucketAimsAtRawBox()) << "the touch layer's pour button lights";
    EXPECT_EQ(TouchShiftLink::Current().BucketStock(), 5);
    Click(MouseButton::Right);
    ASSERT_EQ(Bucket().StoredCount(), 2);
    EXPECT_EQ(Bucket().Stock()[0], row[0]);
    EXPECT_EQ(Bucket().Stock()[1], row[1]);
    EXPECT_EQ(ShownSlots(), 2);
    for (size_t i = 2; i < row.size(); ++i) {
        PotatoInstance& potato = *row[i];
        EXPECT_TRUE(potato.IsParked());
        EXPECT_FALSE(potato.IsCarried());
        EXPECT_TRUE(Bench().RawZoneContains(potato.Owner().Position()));
        EXPECT_TRUE(potato.GetComponent<MeshRenderer>()->IsEnabled());
        // The potato is taken out of its parked state to see how its body behaves when free, then
        // parked again so that the box is still full for the last pour.
        potato.Unpark();
        EXPECT_FALSE(potato.Body()->IsKinematic()) << "a scooped pile potato leaves the bucket dynamic";
        potato.Park();
    }
    Click(MouseButton::Right);
    EXPECT_EQ(Bucket().StoredCount(), 2) << "a full box takes no more";
}

TEST_F(BucketTest, APlayerWhoWalksUpToTheGreatPileAndLooksAtItFillsTheBucketAndTheHeapStaysPut) {
    // The pile's live potatoes are where the player looks, not only at the feet, and those woken on the
    // heap's slopes lie where they were instead of rolling down onto the snow.
    PotatoPileActivator& pile = *TheWorld().Find<PotatoPileActivator>();
    ASSERT_TRUE(RunUntil([&] { return pile.IsMobileCarveReady(); }, std::chrono::seconds(2)));
    QuestManager& quests = *QuestManager::Instance();
    while (!quests.IsCompleted(QuestId::WarmUp)) quests.CompletePage();
    // The bucket is not emptied between the three cases. Each adds about a dozen potatoes, so 100
    // keeps it from filling up.
    Bucket().capacity = 100;
    struct Case {
        float stopFromCentre, pitch;  ///< Metres from the mound's centre where the walk stops; degrees down.
    };
    for (const Case c : {Case{6.6f, 35}, Case{5.2f, 45}, Case{4.2f, 60}}) {
        const Vec3 start(7.2f, 0.05f, 12);
        const Vec2 toward = glm::normalize(MoundShape::Center - Vec2(start.x, start.z));
        // Yaw is measured from +z towards +x, hence x before z in atan2: a direction of (1, 0)
        // gives 90 degrees.
        const float yaw = glm::degrees(std::atan2(toward.x, toward.y));
        PlacePlayer(start, yaw, c.pitch);
        InputDriver keys(Input());
        keys.Key(Key::W, true);
        // The frame limit ends the walk even if the player is held up before reaching the stopping
        // distance, which is measured flat, without the height gained on the slope.
        for (int frame = 0; frame < 600; ++frame) {
            RunFrames(1);
            const Vec3 at = ThePlayer().Owner().Position();
            if (glm::distance(Vec2(at.x, at.z), MoundShape::Center) < c.stopFromCentre) break;
        }
        keys.Key(Key::W, false);
        RunFor(std::chrono::milliseconds(500));
        // Remembers where each live potato lies before three seconds of standing still. Refs are
        // stored because a potato may be gone or back in the store by then, and such ones are
        // skipped.
        std::vector<std::pair<Ref<PotatoInstance>, Vec3>> lying;
        for (const Ref<PotatoInstance>& potato : pile.Active()) lying.emplace_back(potato, potato->Owner().Position());
        ASSERT_GT(lying.size(), 20u) << c.stopFromCentre;
        RunFor(std::chrono::seconds(3));
        // Counts sideways moves of more than 0.25 m; sinking straight down does not count. Fewer
        // than one in twenty may roll: of 40 potatoes one is accepted (20 < 40), two are not.
        int rolled = 0;
        for (const auto& [potato, was] : lying)
            if (potato && pile.IsActive(*potato)) {
                const Vec3 moved = potato->Owner().Position() - was;
                rolled += glm::length(Vec2(moved.x, moved.z)) > 0.25f;
            }
        // A few that lay on potatoes still in the store may settle into the heap; rolling ones go far.
        EXPECT_LT(rolled * 20, static_cast<int>(lying.size()))
            << c.stopFromCentre << " m from the top: woken potatoes rolled off the heap";
        // Lying on their spots they look like the stored potatoes around them, at their triangle count.
        const PotatoPileRenderer& heap = *TheWorld().Find<PotatoPileRenderer>();
        for (const auto& [potato, was] : lying) {
            // Only potatoes still fixed to their spots must share the heap's mesh; those that move
            // or are carried are left out.
            if (potato && pile.IsActive(*potato) && potato->Body()->IsKinematic() && !potato->IsCarried()) {
                EXPECT_EQ(potato->GetComponent<MeshRenderer>()->mesh.Get(), heap.VariantMesh(potato->Variant()).Get());
            }
        }

        // Three seconds at one every 0.25 s make about twelve scoops, so asking for eleven more
        // than before leaves a little slack.
        const int32_t before = Bucket().StoredCount();
        Scoop(std::chrono::seconds(3));
        EXPECT_GE(Bucket().StoredCount() - before, 11)
            << c.stopFromCentre << " m from the top, looking " << c.pitch << " degrees down: one every 0.25 s";
        // The stock still holds potatoes from the earlier cases, so their meshes are checked again
        // too.
        for (const Ref<PotatoInstance>& scooped : Bucket().Stock()) {
            if (scooped) {
                EXPECT_EQ(scooped->GetComponent<MeshRenderer>()->mesh, scooped->RestMesh()) << "taken: its own";
            }
        }
    }
}

}  // namespace
