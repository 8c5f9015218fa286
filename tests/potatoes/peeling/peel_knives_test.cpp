// The knives: the brush each behaviour builds, the camp's knife family as content, and where the knife
// view puts its blade.
#include "engine/render/render_components.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/content_loader.h"
#include "engine/scene/record_asset.h"
#include "engine/scene/world.h"
#include "potatoes/peeling/knives/peel_knife.h"
#include "potatoes/peeling/knives/peel_knife_definition.h"
#include "potatoes/peeling/knives/y_peeler_behaviour.h"
#include "potatoes/potatoes_components.h"
#include "support/temp_content.h"

#include <gtest/gtest.h>

namespace {

// Checks the peeling knives from the brush they build, through the content files that define them,
// to where a placed blade ends up. Pass holds one short blade path, with a normal and a depth for
// each point, which the brush tests hand to BuildBrush before comparing the resulting operation.
// The content tests load through Assets, which relies on their fixture having registered
// components and loaders first. The placement test needs no content and builds its knife in a bare
// world.
struct Pass {
    std::vector<Vec3> points{{0, 0.04f, 0}, {0.01f, 0.04f, 0}, {0.02f, 0.04f, 0.001f}};
    // A count and a value, giving three equal upward normals to match the three points.
    std::vector<Vec3> normals{3, Vec3(0, 1, 0)};
    std::vector<float> depths{0.002f, 0.003f, 0.002f};
};

// Compares without tolerance, so both brushes have to come out of the same arithmetic. Tooth
// periods are not compared.
void ExpectSameBrush(const BrushOp& a, const BrushOp& b) {
    EXPECT_EQ(a.Kind, b.Kind);
    EXPECT_EQ(a.PointsLocal, b.PointsLocal);
    EXPECT_EQ(a.Radius, b.Radius);
    EXPECT_EQ(a.AffectedMin, b.AffectedMin);
    EXPECT_EQ(a.AffectedMax, b.AffectedMax);
    EXPECT_EQ(a.ToothDepth, b.ToothDepth);
    EXPECT_EQ(a.EdgeToothDepth, b.EdgeToothDepth);
}

TEST(PeelKnives, PeelerWithoutTeethCutsTheKnifesPlainLens) {
    const Pass pass;
    YPeelerBehaviour peeler;
    // Both depths have to be zero for the plain lens. The next test shows that either one alone is
    // enough to make the brush serrated.
    peeler.toothDepth = 0;
    peeler.edgeToothDepth = 0;
    const BrushOp knife = KnifeBehaviour().BuildBrush(pass.points, pass.normals, pass.depths, 0.012f, 0.0015f, 0);
    // The last argument is 0.03 here and 0 for the knife, so equality also shows that it has no
    // effect on a peeler without teeth.
    ExpectSameBrush(peeler.BuildBrush(pass.points, pass.normals, pass.depths, 0.012f, 0.0015f, 0.03f), knife);
    EXPECT_EQ(knife.Kind, BrushOp::KindSweptSphere);
}

TEST(PeelKnives, PeelerTeethAreKeptWiderThanTheFieldResolves) {
    const Pass pass;
    struct Case {
        float toothPeriod, toothDepth, edgePeriod, edgeDepth;
        float wantPeriod, wantDepth, wantEdgePeriod, wantEdgeDepth;
    };
    // In the first row both periods are 0.002, below the floors of 3 * 0.0015 = 0.0045 and 4 *
    // 0.0015 = 0.006, so each is raised to its own floor. The other rows lie above both floors and
    // keep their periods. Depths pass through unchanged in every row, zero included.
    const Case cases[] = {
        // Grooves finer than three voxels of 1.5 mm widen to 4.5 mm; the edge floor is four voxels.
        {0.002f, 0.004f, 0.002f, 0.001f, 0.0045f, 0.004f, 0.006f, 0.001f},
        {0.013f, 0.004f, 0.012f, 0, 0.013f, 0.004f, 0.012f, 0},
        {0.013f, 0, 0.012f, 0.0008f, 0.013f, 0, 0.012f, 0.0008f},
    };
    for (const Case& c : cases) {
        YPeelerBehaviour peeler;
        peeler.toothPeriod = c.toothPeriod, peeler.toothDepth = c.toothDepth;
        peeler.edgeToothPeriod = c.edgePeriod, peeler.edgeToothDepth = c.edgeDepth;
        const BrushOp op = peeler.BuildBrush(pass.points, pass.normals, pass.depths, 0.012f, 0.0015f, 0.03f);
        EXPECT_EQ(op.Kind, BrushOp::KindSerratedLens);
        EXPECT_FLOAT_EQ(op.ToothPeriod, c.wantPeriod);
        EXPECT_FLOAT_EQ(op.ToothDepth, c.wantDepth);
        EXPECT_FLOAT_EQ(op.EdgeToothPeriod, c.wantEdgePeriod);
        EXPECT_FLOAT_EQ(op.EdgeToothDepth, c.wantEdgeDepth);
    }
}

class KnifeContentTest : public ::testing::Test {
protected:
    // Runs anew for each test of the fixture, so the registrations have to stand being repeated
    // within one process.
    KnifeContentTest() {
        RegisterRenderComponents(ComponentRegistry::Instance());
        RegisterPotatoesComponents(ComponentRegistry::Instance());
        RegisterPotatoesAssets();
        ContentLoader::RegisterAssetLoaders();
    }
    // Drops the loaded assets so that the next test loads its own. The destructor body runs before
    // members are destroyed, so the world still exists at this point.
    ~KnifeContentTest() override { Assets::Clear(); }

    World world;
};

TEST_F(KnifeContentTest, CampKnifeClimbsFromAPlainBladeToAGuardedPeeler) {
    std::string error;
    const AssetRef<PeelKnifeDefinition> family =
        Assets::Load<PeelKnifeDefinition>("tuning/knives/kitchen_knife.json", error);
    ASSERT_TRUE(family) << error;
    EXPECT_TRUE(family->unlockedByDefault);
    EXPECT_EQ(family->upgradeId, UpgradeId::KnifeRusty);
    // Fatal, because the checks below index tiers up to 2.
    ASSERT_EQ(family->tiers.size(), 3u);
    for (size_t i = 0; i < family->tiers.size(); ++i) {
        const PeelToolDefinition& tier = family->tiers[i];
        EXPECT_TRUE(tier.knifePrefab && tier.behaviour) << tier.displayName;
        // The first tier has no weaker one to compare with, and it is also exempt from the guard
        // check.
        if (i == 0) continue;
        const PeelToolDefinition& weaker = family->tiers[i - 1];
        // Each tier a wider, shallower, more accurate blade; the guard comes with the second.
        EXPECT_GT(tier.bladeWidthScale, weaker.bladeWidthScale);
        // These comparisons are strict: two neighbouring tiers with equal values fail.
        EXPECT_LT(tier.pressDepth, weaker.pressDepth);
        EXPECT_GT(tier.bladeFollowAccuracy, weaker.bladeFollowAccuracy);
        EXPECT_GE(tier.guardDepthFactor, 1.25f) << "a tighter guard leaves skin no pass can reach";
    }
    EXPECT_NE(dynamic_cast<const KnifeBehaviour*>(family->tiers[0].behaviour.Get()), nullptr);
    EXPECT_NE(dynamic_cast<const YPeelerBehaviour*>(family->tiers[2].behaviour.Get()), nullptr);
    SceneObject* knife = Templates::Instantiate(*family->tiers[2].knifePrefab);
    ASSERT_NE(knife, nullptr);
    EXPECT_NE(knife->GetComponent<PeelKnife>(), nullptr);
}

TEST_F(KnifeContentTest, BehaviourFileMustNameAKnownKindAndItsOwnFields) {
    TempContent content;
    content.Write("tuning/saw.json", R"({ "kind": "Saw" })");
    // The toothDepth field is valid for a YPeeler, as the third file shows, but not for a Knife.
    // The file must be refused, not loaded with the field ignored.
    content.Write("tuning/bad_field.json", R"({ "kind": "Knife", "toothDepth": 0.01 })");
    content.Write("tuning/peeler.json", R"({ "kind": "YPeeler", "toothDepth": 0.002 })");
    for (const char* path : {"tuning/saw.json", "tuning/bad_field.json"}) {
        // Declared inside the loop so that a message left by the first file cannot satisfy the
        // check for the second.
        std::string error;
        EXPECT_FALSE(Assets::Load<PeelToolBehaviour>(path, error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    std::string error;
    const auto peeler = Assets::Load<PeelToolBehaviour>("tuning/peeler.json", error);
    ASSERT_TRUE(peeler) << error;
    // The cast is unchecked and relies on the loader having built the type that the file's kind
    // names.
    EXPECT_FLOAT_EQ(static_cast<const YPeelerBehaviour&>(*peeler).toothDepth, 0.002f);
}

TEST(PeelKnives, KnifeLandsItsBladeTipOnTheSurfacePoint) {
    World world;
    SceneObject& knife = world.CreateObject("Knife");
    PeelKnife& view = knife.AddComponent<PeelKnife>();
    // A quarter turn about y carries local +z to world +x. A tip 0.1 along local z therefore ends
    // up 0.1 along x, and the knife's origin has to stand at 1 - 0.1 = 0.9 for the tip to reach 1.
    const Quat turned = Math::Euler(0, 90, 0);
    view.Place({1, 2, 3}, turned);
    EXPECT_NEAR(glm::distance(knife.Position(), Vec3(1, 2, 3)), 0, 1e-6f) << "without a tip, the origin lands";

    SceneObject& tip = world.CreateObject("Tip", &knife);
    tip.SetLocalPosition({0, 0, 0.1f});
    // Place works from this pointer, not from the child's name or its place in the hierarchy:
    // until it is set, the knife's origin is what lands on the point.
    view.bladeTip = &tip;
    view.Place({1, 2, 3}, turned);
    EXPECT_NEAR(glm::distance(tip.Position(), Vec3(1, 2, 3)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(knife.Position(), Vec3(0.9f, 2, 3)), 0, 1e-5f) << "the tip sits 0.1 m along +x";
    view.Hide();
    EXPECT_FALSE(view.IsOpen());
    view.Open();
    EXPECT_TRUE(view.IsOpen());
}

}  // namespace
