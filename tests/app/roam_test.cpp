// The roam: with the yard and the booth open, a seeded wanderer crosses the camp for minutes of game time,
// tears the sacks and throws potatoes at every wall, ceiling and ledge it passes, at the pile and into the
// channel. No potato may leave the camp at any frame; when everything has come to rest, every potato lies
// in open space on something, none lodged inside a wall or hanging in the air, the pile's count balances,
// and the player stands on a floor of the camp.
//
// MARVOLK_ROAM_SEED picks the walk and the game's own random choices, so that a seed replays (it is
// printed on failure); MARVOLK_ROAM_MINUTES sets the game time, five minutes unless set.
#include "engine/core/random.h"
#include "engine/locale/localization.h"
#include "engine/physics/bullet_bridge.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/scene_physics.h"
#include "engine/scene/layers.h"
#include "frame/player/player.h"
#include "frame/player/player_move.h"
#include "frame/shift_loading_overlay.h"
#include "potatoes/delivery/water_volumes.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/pile/potato_pile_activator.h"
#include "potatoes/pile/potato_pile_renderer.h"
#include "potatoes/sacks/patato_sack.h"
#include "progression/letters/letter_archive.h"
#include "progression/quests/quest_manager.h"
#include "roam_player.h"
#include "support/camp_bounds.h"
#include "support/environment_value.h"
#include "support/game_fixture.h"
#include "support/keyboard_mouse_hands.h"
#include "support/position_text.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

using namespace std::chrono_literals;

namespace {
using CampBounds::Camp;
/// The floors the player may stand on: the three rooms and the fenced yard, metres.
const Bounds Floors[] = {
    Bounds{{-2.5f, -0.1f, 2}, {2.5f, 0.1f, 6}},      // office
    Bounds{{2.5f, -0.1f, -2}, {12.5f, 0.5f, 6}},     // hall, its channel's sides included
    Bounds{{5.8f, -0.1f, -3.8f}, {7.8f, 0.1f, -2}},  // booth
    Bounds{{-7, -0.1f, 6}, {27, 2.6f, 36}},          // yard, up to the pile's top
};

/// The first face of the scenery that a ray meets, with the face's own normal rather than one turned to
/// face the ray: scenery is every lone collider but the player's capsule and the triggers.
struct FirstSceneryFace : btCollisionWorld::ClosestRayResultCallback {
    FirstSceneryFace(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
        m_flags |= btTriangleRaycastCallback::kF_KeepUnflippedNormal;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        QueryFilter filter;
        filter.layers.bits &= ~LayerMask::Of(Layers::Find("Player")).bits;
        return BulletBridge::KindOf(object) == BulletBridge::ObjectKind::Collider &&
               BulletBridge::Passes(object, filter);
    }
};

/// Whether `point` lies inside a closed piece of scenery: looking out along the six axes, it sees the backs
/// of the faces around it, at least twice (where boxes meet, many of the faces it meets first are another
/// box's fronts). From open air every face in sight turns its front to the point.
bool InsideScenery(const Vec3& point) {
    btDiscreteDynamicsWorld& solver = ScenePhysics::Current()->Physics().Native();
    int backs = 0;
    for (const Vec3& direction : {Math::Up, -Math::Up, Math::Right, -Math::Right, Math::Forward, -Math::Forward}) {
        FirstSceneryFace face(BulletBridge::ToSolver(point), BulletBridge::ToSolver(point + direction * 40.0f));
        solver.rayTest(face.m_rayFromWorld, face.m_rayToWorld, face);
        if (face.hasHit() && face.m_hitNormalWorld.dot(BulletBridge::ToSolverDirection(direction)) > 0) ++backs;
    }
    return backs >= 2;
}

class RoamTest : public GameTest {
protected:
    void SetUp() override {
        LetterArchive::Clear();
        Random::Seed(seed);
        StartGame();
        Localization::Main().SelectLocale("en");
        ASSERT_TRUE(RunUntil([] { return !ShiftLoadingOverlay::BlocksGameplay; }, 20s));
        // The pages that open the yard and the booth, done as playing them would.
        QuestManager& quests = *QuestManager::Instance();
        for (int32_t i = 0; i < quests.PageCount(); ++i) {
            const QuestId id = quests.Chain()->GetPage(i)->id;
            quests.DebugCompletePage(id);
            if (id == QuestId::Deliver) break;
        }
        RunFor(1s);
    }
    void TearDown() override { LetterArchive::Clear(); }

    /// Plays errands of the wanderer until `frames` frames are played or a check fails; the wanderer, to ask
    /// what it did.
    RoamPlayer& Roam(int64_t frames) {
        const auto run = [this](int count) {
            for (int i = 0; i < count; ++i, ++frame) {
                RunFrames(1);
                CheckFrame();
            }
        };
        auto hands = std::make_unique<KeyboardMouseHands>(TheWorld(), Input(), run);
        KeyboardMouseHands& keys = *hands;
        steer = std::make_unique<Steering>(TheWorld(), std::move(hands), run);
        wanderer = std::make_unique<RoamPlayer>(*steer, keys, TheWorld(), run, seed);
        while (frame < frames && fault.empty()) wanderer->Errand();
        return *wanderer;
    }

    /// The frame's check: every potato inside the camp, the pile's count whole, and twice a second every
    /// potato at rest lying where it may.
    void CheckFrame() {
        if (!fault.empty()) return;
        for (const PotatoInstance* potato : PotatoInstance::All()) {
            const Vec3 at = potato->Owner().Position();
            if (!Camp.Contains(at)) fault = "a potato left the camp at " + PositionText(at);
            if (frame % 30 == 0 && fault.empty() && Asleep(*potato)) {
                if (const std::string problem = Misplaced(*potato); !problem.empty())
                    fault = "a potato at rest lies " + problem + " at " + PositionText(at);
            }
        }
        const PotatoPileActivator* pile = TheWorld().Find<PotatoPileActivator>();
        if (pile && pile->ExpectedTotal() >= 0 && !pile->Balances())
            fault = fmt::format("the pile's count lost {}", pile->LostCount());
    }

    static bool Asleep(const PotatoInstance& potato) {
        const RigidBody* body = potato.Body();
        const PhysicsBody* live = body ? body->Body() : nullptr;
        return live && !body->IsKinematic() && live->IsAsleep();
    }
    /// Asleep, held still, or only creeping as the pile's activator counts it.
    static bool AtRest(const PotatoInstance& potato) {
        const RigidBody* body = potato.Body();
        const PhysicsBody* live = body ? body->Body() : nullptr;
        if (!live || body->IsKinematic() || live->IsAsleep()) return true;
        const Vec3 velocity = live->Velocity();
        return glm::dot(velocity, velocity) < potato.sleepThreshold * potato.sleepThreshold;
    }

    /// What is wrong with where a potato asleep lies, or nothing.
    static std::string Misplaced(const PotatoInstance& potato) {
        const Vec3 at = potato.Owner().Position();
        if (!Camp.Contains(at)) return "outside the camp";
        if (InsideScenery(at)) return "inside the scenery";
        if (potato.IsHeld() || potato.IsCarried() || potato.IsParked() || WaterVolumes::AnyContains(at)) return {};
        // Lowered by a centimetre and a half, a potato that rests on something cuts into it.
        const PhysicsWorld& physics = ScenePhysics::Current()->Physics();
        const Collider* collider = potato.Owner().GetComponent<Collider>();
        if (!collider || !collider->Id()) return {};
        Pose lowered = physics.ColliderWorldPose(collider->Id());
        lowered.position.y -= 0.015f;
        std::vector<ColliderId> touching =
            physics.Queries().Overlap(physics.Collider(collider->Id())->GetShape(), lowered, QueryFilter{});
        std::erase(touching, collider->Id());
        return touching.empty() ? "in the air" : std::string();
    }

    /// The roam's seed, for its wanderer and for the game's own random choices alike, so that a seed replays.
    uint64_t seed = uint64_t(EnvironmentNumber("MARVOLK_ROAM_SEED", 20261229));
    int64_t frame = 0;
    std::string fault;
    std::unique_ptr<Steering> steer;
    std::unique_ptr<RoamPlayer> wanderer;
};

TEST_F(RoamTest, TheChecksKnowOpenAirFromScenery) {
    const struct {
        Vec3 point;
        bool inside;
    } cases[] = {
        {{0, 1.2f, 4}, false},    {{7.5f, 1.5f, 1}, false},     {{6.8f, 1.2f, -2.9f}, false},
        {{9, 3.5f, 21}, false},   {{6.2f, 0.95f, 3.1f}, false}, {{-2.5f, 1.2f, 4}, true},
        {{12.5f, 1.5f, 1}, true}, {{4.0f, 1.5f, -2}, true},     {{7.5f, 3.5f, 1}, true},
        {{9, 1.0f, 21}, true},    {{6.2f, 0.86f, 3.3f}, true},  {{6.8f, 0.45f, -3.45f}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(InsideScenery(c.point), c.inside) << PositionText(c.point);

    // A potato let go of in mid-air and held still there is seen hanging; once it has fallen, it is not.
    PotatoInstance* potato = nullptr;
    for (PatatoSack* sack : TheWorld().FindAll<PatatoSack>())
        if (!potato) potato = sack->SpawnPotato() ? PotatoInstance::All().back() : nullptr;
    ASSERT_NE(potato, nullptr);
    potato->Body()->SetKinematic(true);
    potato->Owner().SetPosition({0, 1.2f, 3.2f});
    RunFrames(2);
    potato->Body()->SetKinematic(false);
    potato->Body()->Body()->Sleep();
    EXPECT_EQ(Misplaced(*potato), "in the air");
    potato->Body()->Body()->WakeUp();
    ASSERT_TRUE(RunUntil([&] { return AtRest(*potato) && potato->Owner().Position().y < 0.2f; }, 20s));
    EXPECT_EQ(Misplaced(*potato), "");
}

TEST_F(RoamTest, PotatoesThrownAtEveryWallStayInTheCampAndNeverStick) {
    RoamPlayer& player = Roam(int64_t(EnvironmentNumber("MARVOLK_ROAM_MINUTES", 5) * 60 / FrameSeconds));
    ASSERT_TRUE(fault.empty()) << "seed " << seed << ", frame " << frame << ", " << player.LastErrand() << ": "
                               << fault;
    player.LetGo();
    EXPECT_TRUE(
        RunUntil([] { return std::ranges::all_of(PotatoInstance::All(), [](auto* p) { return AtRest(*p); }); }, 30s))
        << "seed " << seed << ": the potatoes never settle";

    for (const PotatoInstance* potato : PotatoInstance::All()) {
        const Vec3 at = potato->Owner().Position();
        const std::string problem = Asleep(*potato)     ? Misplaced(*potato)
                                    : InsideScenery(at) ? "inside the scenery"
                                                        : std::string();
        EXPECT_TRUE(problem.empty()) << "seed " << seed << ": a potato lies " << problem << " at "
                                     << PositionText(potato->Owner().Position());
    }
    // What went back into the pile where it lay, far from the player, must lie in the open as well.
    const PileSaveState pile = TheWorld().Find<PotatoPileRenderer>()->Store().CollectSaveState();
    for (const PileInstance& record : pile.live)
        EXPECT_TRUE(Camp.Contains(record.position) && !InsideScenery(record.position))
            << "seed " << seed << ": a potato is put back into the pile at " << PositionText(record.position);
    // The last errand may have ended in a jump: the player comes down within a moment.
    const Player& you = *TheWorld().Find<Player>();
    EXPECT_TRUE(RunUntil([&] { return you.Move().IsGrounded(); }, 3s))
        << "seed " << seed << ": the player is off the floor at " << PositionText(you.Owner().Position());
    const Vec3 feet = you.Owner().Position();
    EXPECT_TRUE(std::ranges::any_of(Floors, [&](const Bounds& floor) { return floor.Contains(feet); }))
        << "seed " << seed << ": the player stands at " << PositionText(feet);
    // A roam throws 30 to 120 potatoes in five minutes, as the sacks it meets allow.
    EXPECT_GT(player.Throws(), 25) << "seed " << seed << ": the roam threw too little to show anything";
    std::printf("roam: seed %llu, %.1f minutes, %d spots, %d throws, %zu potatoes live, %zu put back\n",
                static_cast<unsigned long long>(seed), double(frame) * FrameSeconds / 60, player.SpotsVisited(),
                player.Throws(), PotatoInstance::All().size(), pile.live.size());
}

/// A roam in a game of its own, so that one test can play a seed twice.
class RoamRun : public RoamTest {
public:
    explicit RoamRun(uint64_t seedToPlay) { seed = seedToPlay; }
    void TestBody() override {}

    /// Plays `frames` frames from the start of the shift and notes how it ended.
    void Play(int64_t frames) {
        SetUp();
        if (HasFatalFailure()) return;
        throws = Roam(frames).Throws();
        ending = fmt::format("{} errands, {} throws, {}; the player at {}", wanderer->SpotsVisited(), throws, fault,
                             Exactly(TheWorld().Find<Player>()->Owner().Position()));
        for (const PotatoInstance* potato : PotatoInstance::All()) ending += "; " + Exactly(potato->Owner().Position());
        TearDown();
    }

    int throws = 0;
    /// What the roam did, and where the player and every potato stand at its end, to the bit.
    std::string ending;

private:
    static std::string Exactly(const Vec3& p) { return fmt::format("({}, {}, {})", p.x, p.y, p.z); }
};

TEST(RoamReplayTest, ASeedPlaysTheSameRoamAgain) {
    constexpr int64_t Frames = 40 * 60;
    std::string endings[2];
    for (std::string& ending : endings) {
        RoamRun run(7);
        run.Play(Frames);
        EXPECT_GT(run.throws, 0) << "the roam threw, so that the game's own random choices came into it";
        ending = run.ending;
    }
    EXPECT_EQ(endings[0], endings[1]);
}
}  // namespace
