// Strokes on a real potato body: what a tap and a short stroke cut, how a pass ramps in, holds one layer
// until the blade lifts or turns back, and stops at a guarded tool's depth.
#include "potatoes/peeling/session/peel_stroke.h"
#include "carving/carving_fixture.h"
#include "carving/voxel_potato.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "potatoes/peeling/knives/peel_tool_behaviour.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Draws blade strokes over a voxel potato and measures what they cut. Draw and Loop find surface
// points by casting a ray straight down and hand each hit to a PeelStroke through Record; Commit
// then closes the stroke. Depth casts the same ray again and asks the body how far the hit lies
// below the uncut skin. The tests share one tuning, set up in the constructor, and change a single
// value where they need another. The last test needs no potato and checks the depth calculation by
// itself.
class PeelStrokeTest : public ::testing::Test {
protected:
    static constexpr float Skin = 0.002f;

    PeelStrokeTest() {
        Time::Reset();
        SceneObject& object = world.CreateObject("Potato");
        object.AddComponent<MeshRenderer>();
        body = &object.AddComponent<VoxelPotato>();
        body->Initialize(model, Skin, nullptr, nullptr);
        tuning.PressDepth = 0.004f;
        tuning.BladeFollowAccuracy = 0.5f;
        // Zero switches the entry ramp off, so strokes cut at full depth from their first point;
        // the ramp test sets its own length.
        tuning.BladeEntryLength = 0;
        tuning.BladeHalfWidth = 0.012f;
        tuning.CarveSegmentLength = 0.01f;
        tuning.MinCarveStrokeLength = 0.004f;
        tuning.PreciseCarveDepthFactor = 1.1f;
        // The tuning holds a pointer to the knife, which is declared before it and so outlives it.
        tuning.Behaviour = &knife;
    }
    // The cache is static and would carry over into the next test. This body runs before the
    // members are destroyed, so the world still exists here.
    ~PeelStrokeTest() override { VoxelPotato::DisposeCache(); }

    /// The surface straight below (x, z) seen from above, with its normal; the top of the potato is +y.
    bool Surface(float x, float z, BladeSurfaceHit& hit) {
        // The ray starts 20 cm up in the potato's own space, so it has to begin above the highest
        // point of the mesh.
        return body->RaycastLocal(Ray{{x, 0.2f, z}, {0, -1, 0}}, 1.0f, hit);
    }
    /// Metres the surface at (x, z) now lies below the uncut one.
    float Depth(float x, float z) {
        BladeSurfaceHit hit;
        // A miss gives -1, which no real depth can be mistaken for, but which an upper bound alone
        // would accept.
        return Surface(x, z, hit) ? body->OriginalDepthAt(hit.Point) : -1;
    }
    /// The blade drawn through `points` (x, z) on the surface, sampled every millimetre.
    void Draw(std::initializer_list<Vec2> points, PeelStroke& stroke) {
        const std::vector<Vec2> path(points);
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            // A 6 mm leg gives 6 steps and so 7 points. The minimum of one step keeps two equal
            // points from dividing by zero below.
            const int steps = std::max(1, int(std::lround(glm::distance(path[i], path[i + 1]) / 0.001f)));
            // Later legs skip step 0, because the leg before has already recorded that corner.
            for (int s = (i == 0 ? 0 : 1); s <= steps; ++s) {
                const Vec2 at = glm::mix(path[i], path[i + 1], float(s) / float(steps));
                BladeSurfaceHit hit;
                if (Surface(at.x, at.y, hit)) stroke.Record(*body, tuning, 1, hit.Point, hit.Normal, false, false);
            }
        }
    }
    // Each lap takes 4 degree steps, about 0.8 mm apart at a radius of 12 mm, and step 90 closes
    // the circle on the point of step 0. A lift is a Commit followed by ResetDepth; without lifts
    // all the laps form one stroke.
    void Loop(float radius, int laps, PeelStroke& stroke, bool liftEachLap) {
        for (int lap = 0; lap < laps; ++lap) {
            for (int step = 0; step <= 90; ++step) {
                const float a = float(step) / 90 * 2 * Math::Pi;
                BladeSurfaceHit hit;
                if (Surface(radius * std::cos(a), radius * std::sin(a), hit))
                    stroke.Record(*body, tuning, 1, hit.Point, hit.Normal, false, false);
            }
            if (liftEachLap) stroke.Commit(body, tuning, 1), stroke.ResetDepth();
        }
        stroke.Commit(body, tuning, 1);
    }

    World world;
    AssetRef<Mesh> model = CarvingFixture::ModelAsset();
    // Owned by the world as a component of the potato object.
    VoxelPotato* body = nullptr;
    KnifeBehaviour knife;
    PeelTuning tuning;
};

TEST_F(PeelStrokeTest, TapAndShortStrokeCutNothing) {
    PeelStroke stroke;
    BladeSurfaceHit hit;
    ASSERT_TRUE(Surface(0, 0, hit));
    EXPECT_FALSE(stroke.Record(*body, tuning, 1, hit.Point, hit.Normal, true, false));
    EXPECT_FALSE(stroke.Commit(body, tuning, 1)) << "one point is no stroke";
    Draw({{0, 0}, {0.003f, 0}}, stroke);
    EXPECT_FALSE(stroke.Commit(body, tuning, 1)) << "3 mm is below the 4 mm a stroke needs";
    // A refused commit still empties the stroke. Otherwise the 3 mm drawn here would count towards
    // the next one.
    EXPECT_FALSE(stroke.HasPoints());
    EXPECT_FALSE(body->HasBeenCut());
    Draw({{0, 0}, {0.006f, 0}}, stroke);
    EXPECT_TRUE(stroke.Commit(body, tuning, 1));
    EXPECT_TRUE(body->HasBeenCut());
}

TEST_F(PeelStrokeTest, PassRampsInOverTheEntryLength) {
    PeelStroke plain, ramped;
    // Both strokes are 1 cm long and are measured at their middle, 5 mm after the start. They lie
    // on opposite sides of x = 0, so each meets uncut skin.
    Draw({{-0.025f, -0.01f}, {-0.015f, -0.01f}}, plain);
    tuning.BladeEntryLength = 0.1f;
    Draw({{0.015f, -0.01f}, {0.025f, -0.01f}}, ramped);
    const float full = Depth(-0.02f, -0.01f), entering = Depth(0.02f, -0.01f);
    EXPECT_GT(full, 0.001f);
    // The first centimetre of a 10 cm entry cuts at 37 % of the full depth.
    EXPECT_LT(entering, 0.55f * full);
    // This lower bound also catches a ray that missed, whose -1 would pass the check above.
    EXPECT_GT(entering, 0.2f * full);
}

TEST_F(PeelStrokeTest, LoopHoldsOneLayerUntilTheBladeLifts) {
    PeelStroke held, lifted;
    Loop(0.012f, 1, held, false);
    const float once = Depth(0.012f, 0);
    // The same stroke object goes on after its commit without ResetDepth, so the layer it holds
    // has to survive Commit.
    Loop(0.012f, 2, held, false);
    const float voxel = body->VoxelSize();
    EXPECT_NEAR(Depth(0.012f, 0), once, 0.5f * voxel) << "going round again at one depth digs nothing";
    Loop(0.012f, 2, lifted, true);
    EXPECT_GT(Depth(0.012f, 0), once + voxel) << "each lifted lap cuts a new layer";
}

TEST_F(PeelStrokeTest, ScrubbingBackAndForthCutsALayerEachWayUnlessTheGuardStopsIt) {
    struct Case {
        float guard;
        bool deeperThanGuard;
    };
    for (const Case c : {Case{0, true}, Case{1.8f, false}}) {
        tuning.GuardDepthFactor = c.guard;
        // Each case gets its own strip of skin, 3 cm from the other, so the second does not start
        // in the groove of the first.
        const float z = c.guard > 0 ? 0.015f : -0.015f;
        PeelStroke stroke;
        Draw({{-0.01f, z}, {0.01f, z}}, stroke);
        stroke.Commit(body, tuning, 1);
        const float once = Depth(0, z);
        // Five more legs in the same stroke, each turning back on the one before. ResetDepth is
        // not called, so the turn alone has to start a new layer.
        Draw({{0.01f, z}, {-0.01f, z}, {0.01f, z}, {-0.01f, z}, {0.01f, z}, {-0.01f, z}}, stroke);
        stroke.Commit(body, tuning, 1);
        const float scrubbed = Depth(0, z);
        // 1.8 times the 2 mm skin is 3.6 mm, with half a voxel of slack for the grid.
        const float guard = 1.8f * Skin + 0.5f * body->VoxelSize();
        // Comparing truth values tests both directions: the unguarded blade must gain more than
        // half a voxel from the extra passes, the guarded one must not.
        EXPECT_EQ(scrubbed > once + 0.5f * body->VoxelSize(), c.deeperThanGuard) << c.guard;
        EXPECT_EQ(scrubbed > guard, c.deeperThanGuard) << "guard " << c.guard << ": " << scrubbed << " m deep";
    }
}

// The expected sink is half width squared over twice the radius: 144 / 80 = 1.8 mm at 4 cm.
// Accuracy blends from the press depth to that value, so 0.5 gives (4 + 1.8) / 2 = 2.9 mm. At 2 cm
// the sink would be 3.6 mm and is capped at 2 mm, and a radius of zero also ends at the cap.
TEST(PeelStrokeDepth, AccuracyPullsThePressDepthTowardsTheCurve) {
    PeelTuning tuning;
    tuning.PressDepth = 0.004f;
    tuning.BladeHalfWidth = 0.012f;
    tuning.PreciseCarveDepthFactor = 1;
    struct Case {
        float accuracy, radius, want;
    };
    // On a 4 cm radius a 12 mm half width sinks 1.8 mm; the precise depth of 2 mm of skin caps it.
    const Case cases[] = {
        {0, 0.04f, 0.004f}, {1, 0.04f, 0.0018f}, {0.5f, 0.04f, 0.0029f}, {1, 0.02f, 0.002f}, {1, 0.0f, 0.002f}};
    for (const Case& c : cases) {
        tuning.BladeFollowAccuracy = c.accuracy;
        EXPECT_NEAR(PeelStroke::CarveDepthWorld(tuning, 0.002f, {0, c.radius, 0}, 1), c.want, 1e-6f)
            << c.accuracy << " at " << c.radius;
    }
    tuning.BladeFollowAccuracy = 1;
    // The radius of 2 cm is in the potato's own units; at scale 2 it becomes 4 cm, and the result
    // is again 1.8 mm, below the cap.
    EXPECT_NEAR(PeelStroke::CarveDepthWorld(tuning, 0.002f, {0, 0.02f, 0}, 2), 0.0018f, 1e-6f)
        << "a potato scaled twice as large curves as one of 4 cm";
}

}  // namespace
