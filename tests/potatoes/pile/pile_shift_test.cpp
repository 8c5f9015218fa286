// The pile in the real shift: a player rips a sack in the hall, walks out to the great pile and climbs
// it, looks down at the heap, and a potato is sold; at every frame stored + live + detached equals the expected total,
// and no live potato flies off, pops or sinks through the mound.
#include "frame/input/input_driver.h"
#include "frame/player/interactor.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "frame/player/player_move.h"
#include "potatoes/pile/pile_reach.h"
#include "potatoes/pile/potato_pile_activator.h"
#include "potatoes/sacks/patato_sack_interactable.h"
#include "progression/quests/quest_manager.h"
#include "shared/mound_shape.h"
#include "support/aim.h"
#include "support/game_fixture.h"

namespace {
class PileShiftTest : public GameTest {
protected:
    PileShiftTest() : keys(Input()) {}
    void SetUp() override {
        StartGame("Gameplay");
        activator = TheWorld().Find<PotatoPileActivator>();
        player = TheWorld().Find<Player>();
        ASSERT_TRUE(activator && player);
        ASSERT_TRUE(RunUntil([&] { return activator->IsMobileCarveReady(); }, std::chrono::seconds(2)));
    }

    /// Runs frames, checking the count and every live potato after each one.
    void Play(std::chrono::duration<double> time) {
        for (double t = 0; t < time.count(); t += FrameSeconds) {
            RunFrames(1);
            const PotatoPileStore& store = activator->PileRenderer()->Store();
            if (activator->ExpectedTotal() >= 0) {
                ASSERT_EQ(store.Count() + activator->ActiveCount() + activator->DetachedCount(),
                          activator->ExpectedTotal());
            }
            for (const Ref<PotatoInstance>& potato : activator->Active()) {
                if (!potato || potato->IsHeld()) continue;
                const Vec3 at = potato->Owner().Position();
                const PhysicsBody* body = potato->Body()->Body();
                rising = std::max(rising, body ? body->Velocity().y : 0);
                lowest = std::min(lowest, at.y - (MoundShape::Height(at.x, at.z) - 0.05f));
            }
        }
    }

    PotatoPileActivator* activator = nullptr;
    Player* player = nullptr;
    InputDriver keys;
    float rising = 0;    ///< Metres a second of the fastest upward flight of a free potato seen.
    float lowest = 1e9;  ///< Metres of the lowest potato centre above the mound's surface.
};

TEST_F(PileShiftTest, ARippedSackAndAClimbOverThePileKeepEveryPotatoCountedAndInPlace) {
    // The hall: rip a sack by hand.
    auto& sack = Find<PatatoSackInteractable>("Hall/Sacks/Sack 1");
    const Ref<SceneObject> sackObject(sack.Owner());
    const int32_t inSack = sack.RemainingPotatoes();
    ASSERT_GT(inSack, 0);
    EXPECT_EQ(activator->DetachedCount(), 4 * inSack) << "every sack in the hall";
    player->Move().Warp(sack.Owner().Position() + Vec3(0, 0.02f, 1.2f));
    Aim::Face(*player, sack.PhysicalCenter());
    Play(std::chrono::milliseconds(300));
    ASSERT_EQ(player->GetInteractor().Focused(), &sack);
    keys.Key(Key::E, true);
    Play(std::chrono::milliseconds(50));
    keys.Key(Key::E, false);
    Play(std::chrono::seconds(8));
    EXPECT_FALSE(sackObject) << "torn, emptied and gone";
    EXPECT_EQ(activator->DetachedCount(), 3 * inSack);
    EXPECT_EQ(activator->ActiveCount(), inSack);

    // The pages up to the warm-up done, as after three peeled potatoes: the pile takes potatoes back, so
    // the sack's potatoes lying still in the hall return to it.
    QuestManager& quests = *QuestManager::Instance();
    while (!quests.IsCompleted(QuestId::WarmUp)) quests.CompletePage();
    std::vector<Ref<PotatoInstance>> spilled = activator->Active();
    const Vec3 top(MoundShape::Center.x, 0, MoundShape::Center.y);
    const Vec3 foot = top + Vec3(-0.5f, 0.1f, -(MoundShape::Radius + 1));
    player->Move().Warp(foot);
    Play(std::chrono::milliseconds(500));
    for (const Ref<PotatoInstance>& potato : spilled)
        EXPECT_TRUE(!potato->Owner().ActiveSelf() || potato->Owner().Position().z > 6) << "still in the hall";

    // The yard: walk up the pile from its foot to its top.
    rising = 0;
    Aim::Face(*player, top + Vec3(0, 2, 0));
    keys.Key(Key::W, true);
    for (int i = 0; i < 80 && player->Owner().Position().z < top.z - 0.3f; ++i) Play(std::chrono::milliseconds(100));
    keys.Key(Key::W, false);
    Play(std::chrono::seconds(3));
    EXPECT_GT(player->Owner().Position().y, MoundShape::Peak - 0.5f) << "on top of the pile";
    // Those left behind on the slopes went back, so the budget serves the potatoes where the player looks.
    const Vec3 feet = player->Owner().Position();
    Aim::Face(*player, feet + Vec3(0, 0, 1.2f));
    Play(std::chrono::seconds(1));
    int around = 0;
    for (const Ref<PotatoInstance>& potato : activator->Active())
        if (glm::distance(potato->Owner().Position(), feet + Vec3(0, 0, 1.2f)) < activator->deactivateRadius) ++around;
    EXPECT_GT(around, activator->footMaxPerFrame) << "more than one frame's take where the player looks";
    // A boot on a heap nudges what it treads on: up to 1.5 m/s is a hop of about 11 cm. A potato woken
    // inside the mound or the boot would fly off at several metres a second.
    EXPECT_LT(rising, 1.5f) << "a potato woken under the player's feet flew up";
    EXPECT_GT(lowest, -0.06f) << "a potato sank into the mound";

    // A sale takes its potato out of the count at once.
    PotatoInstance* sold = activator->Active().front().Get();
    const int32_t expected = activator->ExpectedTotal();
    activator->NoteSold(*sold);
    TheWorld().Destroy(sold->Owner());
    EXPECT_EQ(activator->ExpectedTotal(), expected - 1);
    Play(std::chrono::seconds(1));
    EXPECT_FALSE(log.Contains("Conservation mismatch"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}
}  // namespace

namespace {
TEST_F(PileShiftTest, ThePileFollowsWhereTheViewMeetsTheHeapAndRestsAtItsReachOtherwise) {
    PileReach& reach = *TheWorld().Find<PileReach>();
    PotatoPileStore& store = activator->PileRenderer()->Store();
    ASSERT_EQ(&activator->Target(), &reach.Owner());
    struct Case {
        Vec3 feet;
        float pitch;  ///< Degrees down.
    };
    // From the snow at the foot, from the slope looking up it and down at the boots, and from the top.
    for (const Case& c : {Case{{7.6f, 0.05f, 13.5f}, 35}, Case{{8.2f, 0.8f, 16.8f}, 20}, Case{{8.2f, 0.8f, 16.8f}, 80},
                          Case{{9, MoundShape::Peak, 21}, 45}}) {
        player->Move().Warp(c.feet);
        Aim::Face(*player, c.feet + Vec3(0.3f, 1.6f - std::tan(glm::radians(c.pitch)), 1));
        Play(std::chrono::milliseconds(300));
        const Vec3 at = reach.Owner().Position();
        const float top = store.SurfaceHeight(at);
        ASSERT_TRUE(std::isfinite(top)) << c.feet.z << ", " << c.pitch << ": the view meets the heap";
        EXPECT_GT(at.y, top) << c.feet.z << ", " << c.pitch << ": short of the top potatoes, not inside the heap";
        EXPECT_LT(at.y, top + 0.2f) << c.feet.z << ", " << c.pitch << ": on the heap, not in the air";
    }
    // Into the sky: the point rests at the end of its reach.
    Aim::Face(*player, player->Owner().Position() + Vec3(0, 3, 1));
    Play(std::chrono::milliseconds(100));
    EXPECT_NEAR(glm::distance(reach.Owner().Position(), player->Camera()->Position()), reach.reach - reach.standOff,
                0.05f);
}
}  // namespace
