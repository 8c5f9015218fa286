/*
 * Checks how a list of draw items becomes sorted batches of instances, and how the renderer sends
 * them to a device that records draws without making a picture. The list tests add items, build
 * for one pass and read the batches, each of which names a run of the shared instance array by
 * first index and count. Mesh, material, property block and lamps decide what may share a batch in
 * the view, while the view, the rooms and the pass decide what is left out. Column 3 of an
 * instance's matrix holds its place, which tells instances apart.
 */
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/null_render_device.h"
#include "engine/render/property_block.h"
#include "engine/render/render_test_scene.h"
#include "engine/render/renderer.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {
struct DrawListTest : ::testing::Test {
    std::shared_ptr<Mesh> box = MeshShapes::BevelledBox(Vec3(1), 0.05f);
    std::shared_ptr<Material> red = Material::Create("Marvolk/Lit"), blue = Material::Create("Marvolk/Lit");
    std::shared_ptr<Material> smoke = Material::Create("Marvolk/Particle");
    CameraView camera;
    DrawList list;
    ViewDraws draws;

    // The item points at the mesh and material without owning them; the fixture's shared pointers
    // keep them alive while the list is used.
    DrawItem At(const Material& material, float z, float x = 0) {
        DrawItem item;
        item.mesh = box.get();
        item.material = &material;
        item.world = glm::translate(Mat4(1), Vec3(x, 0, z));
        return item;
    }
    void Build() { list.Build(DrawPass::View, camera.position, camera.FrustumPlanes({1280, 720}), draws); }
};
}  // namespace

TEST_F(DrawListTest, AlikeOpaqueItemsShareOneBatchNearestFirstAndTransparentOnesComeLastFarthestFirst) {
    for (float z : {9.0f, 3.0f, 6.0f}) list.Add(At(*red, z));
    list.Add(At(*blue, 2));
    for (float z : {4.0f, 8.0f}) list.Add(At(*smoke, z));
    Build();
    // Blue at 2 is nearer than the nearest red at 3, so it leads although it was added after the
    // reds. The smoke comes after both, though its item at 4 is nearer than two of the reds.
    ASSERT_EQ(draws.batches.size(), 3u) << "like transparent neighbours in depth order share a draw too";
    EXPECT_EQ(draws.firstTransparent, 2u);
    EXPECT_EQ(draws.batches[0].material, blue.get()) << "the batch with the nearest item goes first";
    EXPECT_EQ(draws.batches[1].instanceCount, 3u);
    const uint32_t first = draws.batches[1].firstInstance;
    EXPECT_FLOAT_EQ(draws.instances[first].world[3].z, 3) << "nearest first inside a batch";
    EXPECT_FLOAT_EQ(draws.instances[first + 2].world[3].z, 9);
    EXPECT_FLOAT_EQ(draws.instances[draws.batches[2].firstInstance].world[3].z, 8) << "farthest transparent first";
    EXPECT_FLOAT_EQ(draws.instances[draws.batches[2].firstInstance + 1].world[3].z, 4);
}

TEST_F(DrawListTest, ItemsOutsideTheViewAreLeftOutAndOwnPropertyBlocksKeepTheirOwnBatch) {
    PropertyBlock block;
    block.SetColor("_BaseColor", {0, 1, 0, 1});
    list.Add(At(*red, 5));
    list.Add(At(*red, -5));      // behind the camera
    list.Add(At(*red, 5, 500));  // far to the side
    DrawItem tinted = At(*red, 6);
    // The same mesh and material as the item at 5, so the block alone keeps the two apart.
    tinted.block = &block;
    list.Add(tinted);
    Build();
    ASSERT_EQ(draws.batches.size(), 2u);
    EXPECT_EQ(draws.instances.size(), 2u);
}

// Loose potatoes each carry a block of their own (frost, shadows); those that hold the same values are
// drawn together, and a block that differs in one value, a texture or its order keeps a draw of its own.
TEST_F(DrawListTest, ObjectsWhoseOwnBlocksHoldTheSameOverridesShareOneDraw) {
    const std::shared_ptr<Texture> texture = Texture::Builtin("grey");
    // The swapped block holds the same two values set in the other order, which is enough to make
    // it differ.
    const auto blockOf = [&](float frost, bool textured = false, bool swapped = false) {
        PropertyBlock block;
        if (swapped) block.SetFloat("_ReceiveShadows", 1);
        block.SetFloat("_Frost", frost);
        if (!swapped) block.SetFloat("_ReceiveShadows", 1);
        if (textured) block.SetTexture("_BaseMap", texture);
        return block;
    };
    const PropertyBlock blocks[] = {blockOf(0),    blockOf(0),       blockOf(0),
                                    blockOf(0.5f), blockOf(0, true), blockOf(0, false, true)};
    for (int i = 0; i < 6; ++i) {
        DrawItem item = At(*red, 4 + static_cast<float>(i));
        item.block = &blocks[i];
        list.Add(item);
    }
    list.Add(At(*red, 3));  // no block: not drawn with the empty-handed ones
    Build();
    // Blocks 0, 1 and 2 are equal and make one batch of 3; the other frost, the texture, the
    // swapped order and the item without a block make one each, five in all.
    ASSERT_EQ(draws.batches.size(), 5u);
    std::vector<uint32_t> counts;
    for (const DrawBatch& batch : draws.batches) counts.push_back(batch.instanceCount);
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<uint32_t>{1, 1, 1, 1, 3}));
    for (const DrawBatch& batch : draws.batches)
        if (batch.instanceCount == 3) {
            // The batch may carry any of the three equal blocks, so it is compared by content and
            // not by address.
            EXPECT_TRUE(batch.block && batch.block->SameAs(blocks[0]));
            EXPECT_FLOAT_EQ(draws.instances[batch.firstInstance].world[3].z, 4) << "nearest first inside the draw";
        }
    EXPECT_EQ(blocks[0].ContentHash(), blocks[1].ContentHash());
    EXPECT_NE(blocks[0].ContentHash(), blocks[3].ContentHash());
}

TEST_F(DrawListTest, TheSubMeshesOfOneLargeMeshAreCulledEachByItsOwnBox) {
    // One mesh of three boxes, a sub-mesh each: ahead, behind the camera, and far to the side.
    Mesh spread("Spread");
    std::vector<Vec3> positions;
    const Vec3 places[] = {{0, 0, 5}, {0, 0, -5}, {500, 0, 5}};
    for (int s = 0; s < 3; ++s) {
        std::vector<uint32_t> indices;
        // Offset by the positions gathered so far, so this must run before the box's own positions
        // are appended; otherwise the part would point at the next box's vertices.
        for (const uint32_t index : box->Triangles(0))
            indices.push_back(index + static_cast<uint32_t>(positions.size()));
        for (const Vec3& p : box->Positions()) positions.push_back(p + places[s]);
        spread.SetTriangles(s, std::move(indices));
    }
    spread.SetPositions(positions);
    // This gives a box for the whole mesh, which crosses the view, so no part can be dropped yet.
    spread.RecalculateBounds();
    DrawItem item = At(*red, 0);
    item.mesh = &spread;
    const auto drawn = [&] {
        list.Clear();
        for (item.subMesh = 0; item.subMesh < 3; ++item.subMesh) list.Add(item);
        Build();
        std::vector<int> subMeshes;
        for (const DrawBatch& batch : draws.batches) subMeshes.push_back(batch.subMesh);
        return subMeshes;
    };
    EXPECT_EQ(drawn().size(), 3u) << "without boxes of their own, every part stands for the whole";
    spread.RecalculateSubMeshBounds();
    EXPECT_EQ(drawn(), std::vector<int>{0});
    // The positions are the same as before, yet the sub-mesh boxes are forgotten: setting them is
    // enough, whatever they hold.
    spread.SetPositions(positions);
    EXPECT_EQ(drawn().size(), 3u) << "a change forgets the boxes, which may no longer hold";
}

TEST_F(DrawListTest, ShadowPassesTakeOnlyTheirCastersAndMergeAcrossMaterials) {
    DrawItem still = At(*red, 5), alsoStill = At(*blue, 6), moving = At(*red, 7), none = At(*red, 8);
    still.isStatic = alsoStill.isStatic = true;
    none.castShadows = false;
    for (const DrawItem& item : {still, alsoStill, moving, none}) list.Add(item);
    list.Add(At(*smoke, 4));
    // The red and blue static items fill the batch. The moving one belongs to the other pass, none
    // casts nothing, and the transparent smoke is left out of both.
    list.Build(DrawPass::StaticShadows, camera.position, camera.FrustumPlanes({1280, 720}), draws);
    ASSERT_EQ(draws.batches.size(), 1u) << "one caster program: materials do not split batches";
    EXPECT_EQ(draws.batches[0].instanceCount, 2u);
    list.Build(DrawPass::DynamicShadows, camera.position, camera.FrustumPlanes({1280, 720}), draws);
    EXPECT_EQ(draws.instances.size(), 1u);
}

TEST_F(DrawListTest, EachCasterHashFollowsOnlyTheCastersOfItsOwnPass) {
    DrawItem still = At(*red, 5), moving = At(*red, 6);
    still.isStatic = true;
    // Sets both places outright, so each call differs from the last in one caster: (6, 0) to (9,
    // 0) moves the dynamic one, and (9, 0) to (9, 0.01) the static one.
    const auto hashes = [&](float movingZ, float stillX) {
        list.Clear();
        moving.world[3].z = movingZ;
        still.world[3].x = stillX;
        list.Add(still), list.Add(moving);
        return std::pair{list.CasterHash(DrawPass::StaticShadows), list.CasterHash(DrawPass::DynamicShadows)};
    };
    const auto [staticBefore, movingBefore] = hashes(6, 0);
    const auto [staticMoved, movingMoved] = hashes(9, 0);
    EXPECT_EQ(staticMoved, staticBefore) << "a moving caster does not touch the kept map";
    EXPECT_NE(movingMoved, movingBefore);
    const auto [staticShifted, movingStill] = hashes(9, 0.01f);
    EXPECT_NE(staticShifted, staticBefore);
    EXPECT_EQ(movingStill, movingMoved) << "a static caster does not touch what moves";
}

TEST(RendererTest, APileOfInstancesIsOneDrawAndTheFrameGoesThroughTheDoNothingDevice) {
    auto device = std::make_unique<NullRenderDevice>();
    // Taken before the move: the renderer then owns the device, but the object stays where it is,
    // so the reference holds as long as the renderer keeps it.
    NullRenderDevice& null = *device;
    Renderer renderer(std::move(device));
    RenderTestScene scene;
    DrawList list;
    scene.Fill(list);
    std::vector<Mat4> pile;
    // A grid 50 wide and 50 deep, from z 10 to 59; i / 50 is integer division.
    for (int i = 0; i < 2500; ++i) pile.push_back(glm::translate(Mat4(1), Vec3(i % 50, 0, 10 + i / 50)));
    list.AddInstanced(scene.box.get(), 0, scene.materials[1].get(), pile);
    renderer.BeginFrame({1280, 720});
    renderer.DrawView(scene.camera, list, scene.lights);
    renderer.EndFrame();
    const auto piled = [&null] {
        return std::count_if(null.Records().begin(), null.Records().end(),
                             [](const auto& r) { return r.instanceCount >= 2500; });
    };
    EXPECT_EQ(piled(), 1);
    EXPECT_TRUE(renderer.LastFrame().staticShadowsDrawn);
    EXPECT_LT(renderer.LastFrame().drawCalls, 30) << "the yard's boxes draw in a handful of batches";
    EXPECT_TRUE(renderer.ReadFrame().rgba.empty());

    // The same frame again: nothing moved, so neither part of the shadow map is drawn again.
    const auto frame = [&] {
        renderer.BeginFrame({1280, 720});
        renderer.DrawView(scene.camera, list, scene.lights);
        renderer.EndFrame();
        return renderer.LastFrame();
    };
    const FrameStats still = frame();
    EXPECT_FALSE(still.staticShadowsDrawn);
    EXPECT_FALSE(still.movingShadowsDrawn);
    EXPECT_EQ(piled(), 1) << "the device keeps the draws of one frame, not of every frame since it was made";
    pile[0][3].y += 0.5f;
    list.Clear();
    // The static casters come back in the same places, so their kept part of the shadow map must
    // survive the rebuilt list. What has changed is the pile, now added as a moving caster.
    scene.Fill(list);
    list.AddInstanced(scene.box.get(), 0, scene.materials[1].get(), pile, {}, true);
    const FrameStats moved = frame();
    EXPECT_FALSE(moved.staticShadowsDrawn);
    EXPECT_TRUE(moved.movingShadowsDrawn) << "a moving caster moved";
}

TEST_F(DrawListTest, ACrowdSeenThroughAWindowKeepsOnlyTheCopiesThatLineUpWithIt) {
    // A cabin (x -2 to 2, z 0 to 4) with a window of 1 x 1 m in its far wall onto a yard, and a row of
    // small boxes across the yard 6 m beyond the window, one a metre, each with its number for data.
    ZoneVisibility rooms;
    rooms.SetRooms({{{Vec3(-2, 0, 0), Vec3(2, 3, 4)}, {}}, {{Vec3(-30, -1, -30), Vec3(30, 20, 40)}, {0}}},
                   {{0, 1, {Vec3(-0.5f, 1, 4), Vec3(-0.5f, 2, 4), Vec3(0.5f, 2, 4), Vec3(0.5f, 1, 4)}}});
    std::vector<Mat4> row;
    std::vector<Vec4> numbers;
    for (int i = 0; i <= 40; ++i) {
        row.push_back(glm::translate(Mat4(1), Vec3(static_cast<float>(i - 20), 1.5f, 10)) *
                      glm::scale(Mat4(1), Vec3(0.2f)));
        // The copy's own number travels as instance data, so the result tells which copies were
        // kept.
        numbers.emplace_back(static_cast<float>(i));
    }
    const auto seen = [&](const Vec3& eye) {
        camera.position = eye;
        rooms.Update(camera, {1280, 720});
        list.Clear();
        list.SetVisibility(&rooms);
        list.AddInstanced(box.get(), 0, red.get(), row, numbers);
        Build();
        std::vector<float> drawn;
        for (const InstanceData& instance : draws.instances) drawn.push_back(instance.data.x);
        return drawn;
    };
    // From 3 m inside the window it shows 1.5 m either side of the middle at the row.
    EXPECT_EQ(seen({0, 1.5f, 1}), (std::vector<float>{19, 20, 21})) << "from the cabin, through the window";
    // At 5 m the view reaches about 5.1 m to each side, yet all 41 copies out to 20 m are
    // expected: with no window in between, copies are not culled one by one.
    EXPECT_EQ(seen({0, 1.5f, 5}).size(), row.size()) << "from the yard the whole view sees the row";
    // The list keeps its working memory from build to build, and nothing of the last build in it.
    EXPECT_EQ(seen({0, 1.5f, 1}), (std::vector<float>{19, 20, 21})) << "back in the cabin";
    list.Build(DrawPass::View, camera.position, camera.FrustumPlanes({1280, 720}), draws);
    EXPECT_EQ(draws.instances.size(), 3u) << "the same list built again";
}

TEST_F(DrawListTest, EachBatchTakesTheLampsWhoseLightReachesItsBoxInItsOwnRoom) {
    // A cabin (x -2 to 2, z 0 to 4) inside a yard, seen from far outside both.
    ZoneVisibility rooms;
    rooms.SetRooms({{{Vec3(-2, 0, 0), Vec3(2, 3, 4)}, {}}, {{Vec3(-30, -1, -30), Vec3(30, 20, 40)}, {0}}}, {});
    camera.position = {0, 2, -35};
    rooms.Update(camera, {1280, 720});
    list.SetVisibility(&rooms);
    // The last number is the lamp's room, -1 for none; a lamp's index here is its bit in the masks
    // below.
    const std::vector<LightData> lamps = {
        {LightType::Point, {0, 2, 1}, {0, -1, 0}, {1, 1, 1, 1}, 1, 1.2f, 60, false, 0},  // the cabin's
        {LightType::Spot, {0, 5, 20}, {0, -1, 0}, {1, 1, 1, 1}, 1, 10, 60, false, 1},    // the yard's, downwards
        {LightType::Point, {0, 1, 6}, {0, -1, 0}, {1, 1, 1, 1}, 1, 1, 60, false, -1},    // in no room
    };
    // The box at x 8 is 8.9 m from the spot, within its range of 10, but about 63 degrees off its
    // downward axis. The box at z 3.5 is 2.5 m along z from a lamp that reaches 1.2 m.
    const struct {
        Vec3 at;
        int room;
        uint32_t lamps;
        const char* why;
    } cases[] = {
        {{0, 1, 1}, 0, 0b001, "under the cabin's lamp"},
        {{0, 1, 3.5f}, 0, 0b000, "across the cabin, beyond its lamp's range"},
        {{0, 1, 20}, 1, 0b010, "under the yard's spot"},
        {{8, 1, 20}, 1, 0b000, "within the spot's range but outside its cone"},
        {{0, 7, 20}, 1, 0b000, "behind the spot"},
        {{0, 1, 6.5f}, ZoneVisibility::NoRoom, 0b100, "in the yard by where it stands, at the lamp of no room"},
        {{0, 1, 1}, 1, 0b000, "a yard's thing in the cabin's lamp's reach is not in its room"},
    };
    const auto item = [&](const Vec3& at) {
        DrawItem one = At(*red, at.z, at.x);
        one.world[3].y = at.y;
        return one;
    };
    const auto build = [&] {
        list.Build(DrawPass::View, camera.position, camera.FrustumPlanes({1280, 720}), draws, lamps);
    };
    for (const auto& c : cases) {
        list.Clear();
        list.SetVisibility(&rooms);
        list.SetRoom(c.room);
        list.Add(item(c.at));
        build();
        // A batch that no lamp reaches is still drawn, with an empty mask.
        ASSERT_EQ(draws.batches.size(), 1u) << c.why;
        EXPECT_EQ(draws.batches.front().lamps, c.lamps) << c.why;
    }
    list.Clear();
    list.SetVisibility(&rooms);
    list.SetRoom(0);
    // The boxes at z 1 and 1.2 are under the cabin's lamp and the one at 3.5 is beyond it, so
    // three alike items make two batches, the nearer pair first.
    for (const float z : {1.0f, 3.5f, 1.2f}) list.Add(item({0, 1, z}));
    build();
    ASSERT_EQ(draws.batches.size(), 2u) << "alike things share a batch only with the same lamps";
    EXPECT_EQ(draws.batches[0].instanceCount, 2u);
    EXPECT_EQ(draws.batches[0].lamps, 0b001u);
}

TEST_F(DrawListTest, WhatStandsInARoomIsDrawnBeforeTheRoomAroundTheEye) {
    // The room's shell, a box around the eye whose middle is a metre ahead, and a crate 3 m ahead in it.
    DrawItem room = At(*blue, 1);
    // The shell's middle at 1 m is nearer than the crate at 3 m, so sorting by middles alone would
    // draw it first, as blue at 2 goes before red at 3 in the first test.
    room.world = glm::scale(room.world, Vec3(6, 3, 8));
    list.Add(room);
    list.Add(At(*red, 3));
    Build();
    ASSERT_EQ(draws.batches.size(), 2u);
    EXPECT_EQ(draws.batches[0].material, red.get())
        << "the crate first, so the room's pixels behind it are never shaded";
}
