// Which mesh a pile cell draws at which distance, and what reaches the draw list.
#include "potatoes/pile/pile_drawer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_shapes.h"
#include "potatoes/pile/pile_fixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {
TEST(PileDrawerTest, TheMeshFollowsTheDistanceFromTheEye) {
    const auto near = MeshShapes::BevelledBox(Vec3(1), 0.1f), far = MeshShapes::BevelledBox(Vec3(1), 0.1f),
               shared = MeshShapes::BevelledBox(Vec3(1), 0.1f), impostor = MeshShapes::BevelledBox(Vec3(1), 0.1f);
    const PileVariantLook own{near.get(), far.get(), nullptr}, plain{near.get(), nullptr, nullptr};
    const PileDrawSettings withAll{6, 15, shared.get(), impostor.get()}, noImpostor{6, 15, shared.get(), nullptr},
        noFar{6, 15, nullptr, nullptr};
    struct Case {
        const PileVariantLook& look;
        const PileDrawSettings& settings;
        float distance;
        const Mesh* drawn;
    } cases[] = {
        {own, withAll, 0, near.get()},     {own, withAll, 6.0f, near.get()},
        {own, withAll, 6.01f, far.get()},  {plain, withAll, 6.01f, shared.get()},
        {plain, noFar, 6.01f, near.get()}, {own, withAll, 15.01f, impostor.get()},
        {own, noImpostor, 40, far.get()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PileDrawer::TierFor(c.look, c.settings, c.distance * c.distance).near, c.drawn) << c.distance;
}

TEST(PileDrawerTest, DrawsTheCellsInViewThinsTheDistantOnesAndSkipsTheFarSideOfTheHeapAndWhatItHides) {
    // A 6 m dome of potatoes; the eye stands south of it, looking north.
    std::vector<Vec3> dome;
    for (int x = 0; x < 60; ++x)
        for (int z = 0; z < 60; ++z) {
            const float dx = x * 0.1f - 3, dz = z * 0.1f - 3;
            dome.emplace_back(dx, 2.5f - 0.25f * (dx * dx + dz * dz), dz);
        }
    PotatoPileStore store(PileFixture::Data(dome), {1.5f, 0, {1}});
    store.Build();
    const auto mesh = MeshShapes::BevelledBox(Vec3(0.1f), 0.01f);
    auto material = Material::Create("Marvolk/Lit");
    material->SetEnableInstancing(false);
    const std::vector<PileVariantLook> looks{{mesh.get(), nullptr, material.get()}};
    CameraView camera;
    camera.position = {0, 1.7f, -12};
    PileDrawer drawer;
    DrawList list;
    struct Case {
        float backFacing, occlusionMargin;
        bool wholeHeap;
    } cases[] = {{-1, -1, true}, {-0.3f, -1, false}, {-1, 0.1f, false}};
    for (const Case& c : cases) {
        list.Clear();
        PileDrawSettings settings{6, 15, nullptr, nullptr, nullptr, 100, 3, 1.6f, c.backFacing, c.occlusionMargin};
        const int drawn = drawer.Collect(store, looks, settings, camera, {1280, 720}, list);
        EXPECT_EQ(static_cast<size_t>(drawn), list.InstancedCount());
        if (c.wholeHeap)
            EXPECT_EQ(drawn, 3600);
        else
            EXPECT_LT(drawn, 3000);
        EXPECT_GT(drawn, 1000);
    }
    // Thinned beyond its distance: one in three, half as large again.
    list.Clear();
    drawer.Collect(store, looks, {6, 15, nullptr, nullptr, nullptr, 0, 3, 1.5f, -1, -1}, camera, {1280, 720}, list);
    EXPECT_GE(list.InstancedCount(), 1200u);
    EXPECT_LE(list.InstancedCount(), 1240u) << "at most one more a cell";
    // Behind the eye nothing is drawn.
    camera.rotation = Math::Euler(0, 180);
    list.Clear();
    EXPECT_EQ(drawer.Collect(store, looks, {}, camera, {1280, 720}, list), 0);
}

TEST(PileDrawerTest, InACellThatSpansTheTiersEachPotatoGetsTheMeshOfItsOwnDistance) {
    // A 3 m square of potatoes on the ground; the eye half a metre above its near edge, looking down along it,
    // so that the 1.5 m cells under the eye hold potatoes of all three tiers.
    std::vector<Vec3> square;
    for (int x = 0; x < 30; ++x)
        for (int z = 0; z < 30; ++z) square.emplace_back(x * 0.1f - 1.5f, 0, z * 0.1f);
    PotatoPileStore store(PileFixture::Data(square), {1.5f, 0, {1}});
    store.Build();
    const auto near = MeshShapes::BevelledBox(Vec3(0.1f), 0.01f), far = MeshShapes::BevelledBox(Vec3(0.1f), 0.01f),
               impostor = MeshShapes::BevelledBox(Vec3(0.1f), 0.01f);
    const auto material = Material::Create("Marvolk/Lit");
    const std::vector<PileVariantLook> looks{{near.get(), far.get(), material.get()}};
    CameraView camera;
    camera.position = {0, 0.5f, -0.3f};
    camera.rotation = Math::Euler(35, 0);
    PileDrawer drawer;
    DrawList list;
    const PileDrawSettings settings{1, 2, nullptr, impostor.get(), nullptr, 100, 3, 1.6f, -1, -1};
    const int drawn = drawer.Collect(store, looks, settings, camera, {1280, 720}, list);
    ViewDraws draws;
    list.Build(DrawPass::View, camera.position, camera.FrustumPlanes({1280, 720}), draws);
    std::map<const Mesh*, int> byMesh;
    for (const DrawBatch& batch : draws.batches)
        for (uint32_t i = batch.firstInstance; i < batch.firstInstance + batch.instanceCount; ++i) {
            const float distance = glm::distance(Vec3(draws.instances[i].world[3]), camera.position);
            const Mesh* expected = distance > 2 ? impostor.get() : distance > 1 ? far.get() : near.get();
            EXPECT_EQ(batch.mesh, expected) << distance;
            ++byMesh[batch.mesh];
        }
    EXPECT_EQ(static_cast<size_t>(drawn), list.InstancedCount()) << "every potato once";
    for (const auto& mesh : {near, far, impostor}) EXPECT_GT(byMesh[mesh.get()], 20);
}
}  // namespace
