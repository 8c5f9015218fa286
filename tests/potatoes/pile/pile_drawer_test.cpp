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

/// A quad like the committed impostor's: corners at x, y = ±1.
std::shared_ptr<Mesh> Quad() {
    auto quad = std::make_shared<Mesh>("quad");
    quad->SetPositions({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    quad->SetTriangles(0, {0, 2, 1, 0, 3, 2});
    return quad;
}

/// The potatoes' centres in a cell's baked impostors: one a quad.
std::vector<Vec3> BakedCentres(const Mesh& baked, int subMesh) {
    std::vector<Vec3> centres;
    const std::vector<uint32_t>& triangles = baked.Triangles(subMesh);
    for (size_t t = 0; t < triangles.size(); t += 6) centres.push_back(baked.Positions()[triangles[t]]);
    return centres;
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
               impostor = Quad();
    const auto material = Material::Create("Marvolk/Lit"), skin = Material::Create("Marvolk/PileImpostor");
    const std::vector<PileVariantLook> looks{{near.get(), far.get(), material.get()}};
    CameraView camera;
    camera.position = {0, 0.5f, -0.3f};
    camera.rotation = Math::Euler(35, 0);
    PileDrawer drawer;
    DrawList list;
    const PileDrawSettings settings{1, 2, nullptr, impostor.get(), skin.get(), 100, 3, 1.6f, -1, -1};
    const int drawn = drawer.Collect(store, looks, settings, camera, {1280, 720}, list);
    ViewDraws draws;
    list.Build(DrawPass::View, camera.position, camera.FrustumPlanes({1280, 720}), draws);
    std::map<const Mesh*, int> byMesh;
    int impostors = 0;
    for (const DrawBatch& batch : draws.batches) {
        if (batch.mesh != near.get() && batch.mesh != far.get()) {
            // A cell's baked impostors, in which the quads of the potatoes nearer than the impostor distance
            // collapse: just nearer, so that no potato goes missing between the tiers.
            const float hidden = batch.material->GetFloat(PileDrawer::HideWithin);
            EXPECT_LE(hidden, 2.0f);
            EXPECT_GT(hidden, 1.99f);
            for (const Vec3& centre : BakedCentres(*batch.mesh, batch.subMesh))
                impostors += glm::distance(centre, camera.position) > 2;
            continue;
        }
        for (uint32_t i = batch.firstInstance; i < batch.firstInstance + batch.instanceCount; ++i) {
            const float distance = glm::distance(Vec3(draws.instances[i].world[3]), camera.position);
            EXPECT_LE(distance, 2);
            EXPECT_EQ(batch.mesh, distance > 1 ? far.get() : near.get()) << distance;
            ++byMesh[batch.mesh];
        }
    }
    EXPECT_EQ(static_cast<size_t>(drawn), list.InstancedCount() + static_cast<size_t>(impostors))
        << "every potato once";
    for (const auto& mesh : {near, far}) EXPECT_GT(byMesh[mesh.get()], 20);
    EXPECT_GT(impostors, 20);
}

TEST(PileDrawerTest, ACellBakesItsImpostorsOnceAndAgainOnlyWhenItsPotatoesChange) {
    // Two rows of potatoes 4 m apart, every one beyond the impostor distance of an eye south of them.
    std::vector<Vec3> rows;
    for (int x = 0; x < 12; ++x) rows.emplace_back(x * 0.1f, 0, 10), rows.emplace_back(x * 0.1f, 0, 14);
    PotatoPileStore store(PileFixture::Data(rows), {1.5f, 0, {1, 1}});
    store.Build();
    const auto impostor = Quad();
    const auto skin = Material::Create("Marvolk/PileImpostor");
    const auto material = Material::Create("Marvolk/Lit");
    const std::vector<PileVariantLook> looks(2, {impostor.get(), nullptr, material.get()});
    CameraView camera;
    camera.position = {0.5f, 1.7f, 0};
    PileDrawer drawer;
    const auto collect = [&](const PileDrawSettings& settings) {
        DrawList list;
        drawer.Collect(store, looks, settings, camera, {1280, 720}, list);
        EXPECT_EQ(list.InstancedCount(), 0u);
        std::map<const Mesh*, std::pair<uint32_t, std::vector<Vec3>>> baked;
        for (const DrawItem& item : list.Items()) {
            auto& [version, centres] = baked[item.mesh];
            version = item.mesh->Version();
            for (const Vec3& centre : BakedCentres(*item.mesh, item.subMesh)) centres.push_back(centre);
        }
        return baked;
    };
    const PileDrawSettings settings{1, 2, nullptr, impostor.get(), skin.get(), 100, 3, 1.5f, -1, -1};
    const auto first = collect(settings);
    ASSERT_EQ(first.size(), 2u) << "one mesh a cell, the variants together under one material";
    EXPECT_EQ(collect(settings), first) << "nothing changed, nothing baked again";
    // A potato taken from the far row is gone from the next frame's picture; the near row is not baked again.
    std::vector<PileInstance> taken;
    ASSERT_EQ(store.TakeNearest({0.55f, 0, 14}, 0.06f, 1, taken, false), 1);
    const auto after = collect(settings);
    ASSERT_EQ(after.size(), 2u);
    for (const auto& [mesh, was] : first) {
        const auto& [version, centres] = after.at(mesh);
        const bool farRow = was.second.front().z > 12;
        EXPECT_EQ(version != was.first, farRow);
        EXPECT_EQ(centres.size(), was.second.size() - (farRow ? 1 : 0));
        for (const Vec3& centre : centres) EXPECT_GT(glm::distance(centre, taken[0].position), 0.05f);
    }
    // Without a material of their own the impostors keep each variant's; far ones are thinned to one in three.
    PileDrawSettings thinned = settings;
    thinned.impostorMaterial = nullptr;
    thinned.thinDistance = 0;
    DrawList list;
    drawer.Collect(store, looks, thinned, camera, {1280, 720}, list);
    size_t potatoes = 0;
    for (const DrawItem& item : list.Items()) {
        EXPECT_EQ(item.material->Name(), material->Name() + " (baked)");
        potatoes += BakedCentres(*item.mesh, item.subMesh).size();
        // The long axis carries the scale, half as large again.
        const float axis = glm::length(item.mesh->Normals().front());
        EXPECT_GE(axis, 1.5f * 0.9f - 1e-4f);
        EXPECT_LE(axis, 1.5f * 1.1f + 1e-4f);
    }
    EXPECT_GE(potatoes, 8u);
    EXPECT_LE(potatoes, 12u) << "one in three of each variant in each cell";
}
}  // namespace
