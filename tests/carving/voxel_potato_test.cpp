// The potato's carvable component in a world: what it shows before and after the first cut, the blade's
// ray in world space, its collider hull, saving, and the simpler carve path's component.
#include "carving/voxel_potato.h"
#include "carving/carve_mesh_binding.h"
#include "carving/carving_components.h"
#include "carving/potato_materials.h"
#include "carving_fixture.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/null_render_device.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The texture and the wetness of 0.75 are there to be recognised later, on the skin and flesh
// materials derived from this one.
std::shared_ptr<Material> PotatoSkin(const std::string& name) {
    auto material = Material::Create(std::string(PotatoMaterials::ShaderName), name);
    material->SetTexture("_SkinAlbedo", Texture::Load("textures/potatoes/potato_skin_albedo.png"));
    material->SetFloat("_FleshWetness", 0.75f);
    return material;
}

// Gives each test a world, a clock and one model shared by all its potatoes. The caches outlast a
// single test, so they are emptied around it. The destructor's body runs before the members go, so
// the caches are dropped while the potatoes still live. The clock is declared before the world and
// therefore outlives it.
class VoxelPotatoTest : public ::testing::Test {
protected:
    VoxelPotatoTest() {
        // The potato materials are cached for the life of the program, keyed by mesh: a shift played
        // earlier in this process would have decided this mesh's skin.
        PotatoMaterials::Clear();
    }
    ~VoxelPotatoTest() override {
        VoxelPotato::DisposeCache();
        PotatoMaterials::Clear();
    }

    // The renderer is added before the potato is initialised, as the potato shows its mesh and
    // materials through it. The source member is read at the call, so a test wanting another
    // material must replace it first. A null snapshot makes an uncut potato.
    VoxelPotato& AddPotato(const std::string& name, const CarveSnapshot* snapshot = nullptr) {
        SceneObject& object = world.CreateObject(name);
        object.AddComponent<MeshRenderer>();
        VoxelPotato& potato = object.AddComponent<VoxelPotato>();
        potato.Initialize(model, 0.002f, nullptr, source, snapshot);
        return potato;
    }
    // Time moves before the frame runs, so the frame already sees the step it was given.
    void RunFrame(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        world.RunFrame();
    }
    // The standard cut of these tests, aimed with the body of the potato it is meant for.
    static BrushOp TopStroke(const VoxelPotato& potato) {
        return CarvingFixture::Stroke(potato.Body(), Vec3(0, 0.2f, 0), Vec3(1, 0, 0), 0.02f, 0.012f, 0.003f);
    }

    TestClock clock;
    World world;
    AssetRef<Mesh> model = CarvingFixture::ModelAsset(0);
    std::shared_ptr<Material> source = PotatoSkin("Potato 0 skin");
};

// Follows one potato through its first cut: the model stays up until the late frame, then a mesh
// of two submeshes takes its place. Submesh 0 is skin and submesh 1 is flesh, and the materials
// follow the same order.
TEST_F(VoxelPotatoTest, FirstCutSwapsTheModelForTheCarvedSurfaceInTheLateFrame) {
    VoxelPotato& potato = AddPotato("Potato");
    ASSERT_TRUE(potato.IsInitialized());
    EXPECT_EQ(potato.ShownMesh(), model.Get());
    EXPECT_EQ(potato.GetComponent<MeshRenderer>()->SharedMesh(), model.Get());
    ASSERT_EQ(potato.ShownMaterials().size(), 1u);
    // Held as a shared pointer so that the comparison after the cut is with a material that surely
    // still exists.
    const std::shared_ptr<Material> uncutSkin = potato.ShownMaterials()[0];
    EXPECT_EQ(uncutSkin->GetTexture("_SkinAlbedo"), source->GetTexture("_SkinAlbedo"));

    ASSERT_TRUE(potato.ApplyBrush(TopStroke(potato)));
    EXPECT_EQ(potato.ShownMesh(), model.Get()) << "the surface is rebuilt in the late frame, not at the cut";
    RunFrame();
    const Mesh* carved = potato.ShownMesh();
    ASSERT_NE(carved, model.Get());
    ASSERT_EQ(carved->SubMeshCount(), 2);
    EXPECT_FALSE(carved->Triangles(0).empty());
    EXPECT_FALSE(carved->Triangles(1).empty());
    ASSERT_EQ(carved->Uv1().size(), carved->VertexCount());
    // A vertex's depth below the original surface travels in the w of the second UV set, so a
    // depth of 0.003 is expected as (0, 0, 0, 0.003). The surface's depths must therefore stay in
    // vertex order.
    EXPECT_EQ(carved->Uv1(), [&] {
        std::vector<Vec4> depths;
        for (float d : potato.Body().Surface().depths) depths.emplace_back(0, 0, 0, d);
        return depths;
    }());

    ASSERT_EQ(potato.ShownMaterials().size(), 2u);
    const Material& skin = *potato.ShownMaterials()[0];
    const Material& flesh = *potato.ShownMaterials()[1];
    EXPECT_TRUE(potato.ShowsCarvedSurface());
    EXPECT_EQ(potato.SkinMaterial().get(), &skin);
    EXPECT_EQ(uncutSkin.get(), &skin) << "the model showed the carved surface's skin: the cut swaps no material";
    EXPECT_EQ(skin.GetTexture("_SkinAlbedo"), source->GetTexture("_SkinAlbedo"));
    EXPECT_EQ(skin.GetFloat("_UseShellMap"), 1) << "the build's shell map of this model dresses its skin";
    EXPECT_EQ(skin.GetTexture("_ShellAlbedo")->Name(), "textures/potatoes/potato_0_shell.png");
    EXPECT_EQ(flesh.GetFloat("_FleshBlend"), 1);
    EXPECT_EQ(flesh.GetFloat("_FleshWetness"), 0.75f);

    // The component's own account was checked above; this confirms that the renderer was really
    // given the same mesh and materials.
    const MeshRenderer& renderer = *potato.GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer.SharedMesh(), carved);
    EXPECT_EQ(renderer.MaterialAt(0), &skin);
    EXPECT_EQ(renderer.MaterialAt(1), &flesh);
}

// Readying may change when memory is taken but nothing that is drawn. Two potatoes get the same
// cuts, one readied and one not, and their meshes must be exactly equal after each frame.
TEST_F(VoxelPotatoTest, APotatoReadiedForItsFirstCutShowsWhatAnyOtherWould) {
    VoxelPotato& readied = AddPotato("Readied");
    VoxelPotato& plain = AddPotato("Plain");
    readied.PrepareToCut();
    RunFrame();
    EXPECT_EQ(readied.ShownMesh(), model.Get()) << "readying changes nothing on screen";
    EXPECT_GT(readied.MemoryBytes(), plain.MemoryBytes() + 500'000) << "the first surface's memory is held ahead";
    // The first cut fills the readied memory, the second assembles afresh: both show what the plain
    // potato shows after the same cuts.
    const BrushOp cuts[] = {TopStroke(readied), CarvingFixture::Stroke(readied.Body(), Vec3(0.2f, 0, 0), Vec3(0, 1, 0),
                                                                       0.02f, 0.012f, 0.003f)};
    // Both strokes were built from the readied potato before either was applied, so the two
    // potatoes receive identical operations and any difference comes from the readying.
    for (const BrushOp& cut : cuts) {
        ASSERT_TRUE(readied.ApplyBrush(cut));
        ASSERT_TRUE(plain.ApplyBrush(cut));
        RunFrame();
        const Mesh& a = *readied.ShownMesh();
        const Mesh& b = *plain.ShownMesh();
        ASSERT_NE(&a, model.Get());
        // Comparing with the body's surface as well catches the case where both meshes are equal
        // but out of date.
        EXPECT_EQ(a.Positions(), readied.Body().Surface().positions);
        EXPECT_EQ(a.Positions(), b.Positions());
        EXPECT_EQ(a.Normals(), b.Normals());
        EXPECT_EQ(a.Uv1(), b.Uv1());
        EXPECT_EQ(a.Triangles(0), b.Triangles(0));
        EXPECT_EQ(a.Triangles(1), b.Triangles(1));
        EXPECT_EQ(a.GetBounds().min, b.GetBounds().min);
    }
    // The earlier lead of over 500,000 bytes must have shrunk below 100,000, which shows that the
    // reserve was used up and not kept beside the mesh.
    EXPECT_LT(readied.MemoryBytes(), plain.MemoryBytes() + 100'000) << "the readied memory went to the mesh";
}

// A source on a different shader cannot dress the carved surface, so the potato shows it unchanged
// at first and moves to the potato shader with the cut.
TEST_F(VoxelPotatoTest, ModelOnAnotherShaderShowsItsOwnMaterialUntilTheCut) {
    // Has to come before AddPotato, which hands the source to Initialize.
    source = Material::Create("Marvolk/Lit", "Plain potato");
    VoxelPotato& potato = AddPotato("Potato");
    ASSERT_EQ(potato.ShownMaterials().size(), 1u);
    EXPECT_EQ(potato.ShownMaterials()[0], source);
    ASSERT_TRUE(potato.ApplyBrush(TopStroke(potato)));
    RunFrame();
    ASSERT_EQ(potato.ShownMaterials().size(), 2u);
    EXPECT_EQ(potato.ShownMaterials()[0]->GetShader()->Name(), PotatoMaterials::ShaderName);
}

// Checks both sides of the sharing: potatoes of one model use the same skin material object, while
// their meshes and current fields are their own.
TEST_F(VoxelPotatoTest, PotatoesOfOneModelShareTheirSkinAndStayApart) {
    VoxelPotato& first = AddPotato("First");
    VoxelPotato& second = AddPotato("Second");
    ASSERT_TRUE(first.ApplyBrush(TopStroke(first)));
    RunFrame();
    EXPECT_EQ(second.ShownMesh(), model.Get());
    EXPECT_FALSE(second.HasBeenCut());
    // A copy, not a reference, so that a change leaking over from the second potato's cuts would
    // show in the comparison below.
    const std::vector<Vec3> firstSurface = first.ShownMesh()->Positions();
    // The second potato gets one stroke more than the first, so their fields have to differ at the
    // end.
    ASSERT_TRUE(second.ApplyBrush(TopStroke(second)));
    ASSERT_TRUE(second.ApplyBrush(
        CarvingFixture::Stroke(second.Body(), Vec3(0.2f, 0, 0), Vec3(0, 1, 0), 0.02f, 0.012f, 0.003f)));
    RunFrame();
    EXPECT_EQ(first.ShownMaterials()[0], second.ShownMaterials()[0]);
    EXPECT_NE(first.ShownMesh(), second.ShownMesh());
    EXPECT_EQ(first.ShownMesh()->Positions(), firstSurface);
    EXPECT_NE(first.Body().Current().Values, second.Body().Current().Values);
}

// Casts the same ray twice, once in the potato's own space and once carried into the world by its
// pose, and expects the hits to agree after the same transform.
TEST_F(VoxelPotatoTest, BladeRayInTheWorldFollowsThePotatosPose) {
    VoxelPotato& potato = AddPotato("Potato");
    SceneObject& object = potato.Owner();
    struct Pose {
        Vec3 position, degrees, scale;
    };
    // The poses go from identity, through a turn with doubled size, to a general rotation at half
    // size mirrored in x. The mirrored one would expose a normal or distance that takes its sign
    // from the scale.
    for (const Pose& pose : {Pose{Vec3(0), Vec3(0), Vec3(1)}, Pose{Vec3(1, 2, 3), Vec3(0, 90, 0), Vec3(2)},
                             Pose{Vec3(-4, 0.5f, 1), Vec3(30, 10, 45), Vec3(-0.5f, 0.5f, 0.5f)}}) {
        object.SetLocalPosition(pose.position);
        object.SetLocalEulerAngles(pose.degrees);
        object.SetLocalScale(pose.scale);
        // The three axes share one magnitude in each pose, so a single factor converts distances:
        // a local 0.1 becomes 0.2 at scale 2. The absolute value is needed for the mirrored pose.
        const float scale = std::fabs(pose.scale.x);
        BladeSurfaceHit local, seen;
        ASSERT_TRUE(potato.RaycastLocal(Ray{Vec3(0, 0.2f, 0.01f), Vec3(0, -1, 0)}, 1, local));
        // The direction is deliberately given with length 3, as the expected distance depends on
        // the pose's scale and not on the length of the direction.
        const Ray ray{object.TransformPoint(Vec3(0, 0.2f, 0.01f)), object.TransformDirection(Vec3(0, -3, 0))};
        ASSERT_TRUE(potato.Raycast(ray, 1, seen));
        EXPECT_LT(glm::distance(seen.Point, object.TransformPoint(local.Point)), 1e-5f);
        EXPECT_LT(glm::distance(seen.Normal, object.TransformDirection(local.Normal)), 1e-5f);
        EXPECT_NEAR(seen.Distance, scale * local.Distance, 1e-5f);
        // A reach of nine tenths of the way must miss, and a miss must also clear the distance
        // left in the hit by the cast before.
        EXPECT_FALSE(potato.Raycast(ray, scale * local.Distance * 0.9f, seen)) << "too short a ray misses";
        EXPECT_EQ(seen.Distance, 0);
    }
}

// Rebuilding a hull is limited by time: the first cut gets its hull in the next frame, and a
// second cut soon after has to wait. The list gains an entry whenever the hull object changes, so
// its length counts the rebuilds.
TEST_F(VoxelPotatoTest, ColliderGetsTheBirthHullThenItsOwnNoMoreOftenThanTheInterval) {
    VoxelPotato& first = AddPotato("First");
    VoxelPotato& potato = AddPotato("Potato");
    MeshCollider& collider = potato.Owner().AddComponent<MeshCollider>();
    std::vector<std::shared_ptr<const HullMesh>> hulls;
    // Compares with the last entry, so the birth hull must be in the list before the first call.
    const auto frame = [&](double seconds) {
        RunFrame(seconds);
        if (potato.ColliderHull() != hulls.back()) hulls.push_back(potato.ColliderHull());
    };
    first.AttachCollider(first.Owner().AddComponent<MeshCollider>());
    potato.AttachCollider(collider);
    EXPECT_TRUE(collider.convex);
    hulls.push_back(potato.ColliderHull());
    ASSERT_TRUE(hulls[0]);
    EXPECT_EQ(hulls[0], first.ColliderHull()) << "uncut potatoes of a model share the birth hull";

    ASSERT_TRUE(potato.ApplyBrush(TopStroke(potato)));
    frame(0.1);
    ASSERT_EQ(hulls.size(), 2u);
    // This cut comes in the frame after a rebuild. The next two frames bring the time since then
    // to 0.2 s without a new hull, and three more bring it to 0.5 s, by which time exactly one
    // must have appeared.
    ASSERT_TRUE(potato.ApplyBrush(
        CarvingFixture::Stroke(potato.Body(), Vec3(0.2f, 0, 0), Vec3(0, 1, 0), 0.02f, 0.012f, 0.003f)));
    frame(0.1);
    frame(0.1);
    EXPECT_EQ(hulls.size(), 2u) << "0.2 s after the last rebuild";
    for (int i = 0; i < 3; ++i) frame(0.1);
    EXPECT_EQ(hulls.size(), 3u);
    // The uncut potato still holds the birth hull, so the other's rebuilds replaced its own
    // reference and left the shared hull alone.
    EXPECT_EQ(first.ColliderHull(), hulls[0]);
}

// Saves a carved potato and restores it into a new one, then checks that a snapshot of the wrong
// size is refused with a warning and leaves an ordinary uncut potato.
TEST_F(VoxelPotatoTest, SavedPotatoComesBackCarvedAtOnce) {
    VoxelPotato& potato = AddPotato("Potato");
    std::vector<std::pair<float, float>> coverage;
    // The subscription is kept in a variable so that it lasts through the cut; the handler writes
    // to coverage, which is declared earlier and so outlives it.
    Subscription listening = potato.CoverageUpdated().Subscribe([&](float p, float w) { coverage.emplace_back(p, w); });
    ASSERT_TRUE(potato.ApplyBrush(TopStroke(potato)));
    ASSERT_EQ(coverage.size(), 1u);
    EXPECT_EQ(coverage[0], std::make_pair(potato.PeeledFraction(), potato.WasteFraction()));
    EXPECT_GT(coverage[0].first, 0);

    const std::shared_ptr<CarveSnapshot> saved = potato.ExportSnapshot();
    saved->EnsureDeflated();
    // No frame is run between this and the checks, so the carved surface has to be ready when
    // Initialize returns and not in the late frame, as after a cut.
    VoxelPotato& restored = AddPotato("Restored", saved.get());
    EXPECT_TRUE(restored.HasBeenCut());
    EXPECT_EQ(restored.PeeledFraction(), potato.PeeledFraction());
    EXPECT_TRUE(restored.ShowsCarvedSurface());
    EXPECT_NE(restored.ShownMesh(), model.Get());

    CarveSnapshot foreign = *saved;
    // One voxel more along x is enough to make the sizes disagree. The change is made to a copy,
    // so the saved snapshot stays as it was.
    foreign.Dims.x += 1;
    // Must exist before the potato is added, because the warning is logged during initialisation.
    LogCapture log;
    VoxelPotato& refused = AddPotato("Refused", &foreign);
    EXPECT_EQ(log.Problems(),
              std::vector<std::string>{"warning: Potato carve snapshot does not match the regenerated field."});
    EXPECT_FALSE(refused.HasBeenCut());
    EXPECT_EQ(refused.ShownMesh(), model.Get());
}

// Peels a potato heavily, draws it once and then weighs it. The mesh's own copy of the geometry
// should be gone by then, yet the surface must still be drawn in full.
TEST_F(VoxelPotatoTest, ACarvedPotatoHoldsUnderTwoAndAHalfMegabytesOnceItsSurfaceIsDrawn) {
    EXPECT_EQ(world.CreateObject("Never carvable").AddComponent<VoxelPotato>().MemoryBytes(), 0u);
    auto device = std::make_unique<NullRenderDevice>();
    // Taken before the device moves into the renderer. Ownership changes but the object stays
    // where it is, so the reference holds for as long as the renderer lives.
    const NullRenderDevice& drawn = *device;
    SceneRenderer drawing(world, std::move(device), {640, 360});
    SceneObject& eye = world.CreateObject("Eye");
    eye.AddComponent<Camera>();
    eye.SetPosition({0, 0, -0.3f});
    VoxelPotato& potato = AddPotato("Potato");
    // The fixed seed repeats the same strokes from run to run, so the measured size does not
    // wander.
    std::mt19937 random(6);
    std::uniform_real_distribution<float> unit(-1, 1);
    // Stops at 60 percent peeled or after 4000 strokes. The result of ApplyBrush is ignored
    // because a random stroke may cut nothing; the assertion after the loop decides whether enough
    // was peeled.
    for (int i = 0; i < 4000 && potato.PeeledFraction() < 0.6f; ++i) {
        const Vec3 from = Carve::Scaled(Vec3(unit(random), unit(random), unit(random)) + 1e-3f) * 0.2f;
        potato.ApplyBrush(CarvingFixture::Stroke(potato.Body(), from, Vec3(unit(random), unit(random), unit(random)),
                                                 0.02f, 0.012f, 0.0035f));
    }
    ASSERT_GE(potato.PeeledFraction(), 0.6f);
    potato.ExportSnapshot()->EnsureDeflated();
    // This frame both rebuilds the surface and draws it, and the mesh's copy can be let go once it
    // has been drawn.
    RunFrame();
    const Mesh& surface = *potato.ShownMesh();
    EXPECT_EQ(surface.HeldBytes(), 0u) << "the device holds the carved surface; this copy is let go";
    EXPECT_LT(potato.MemoryBytes(), 2'500'000u);
    std::printf("a carved potato holds %.2f MB\n", static_cast<double>(potato.MemoryBytes()) / 1e6);
    // Looks for a draw that starts at index 0 and covers the whole skin submesh, so a partly drawn
    // skin would not count.
    const auto skin = std::count_if(drawn.Records().begin(), drawn.Records().end(), [&](const auto& record) {
        return record.indexCount == surface.IndexCount(0) && record.firstIndex == 0;
    });
    EXPECT_GE(skin, 1) << "the released surface still draws all of its skin";
    // Without this, an empty skin could be matched by an empty draw and the check above would mean
    // nothing.
    ASSERT_GT(surface.IndexCount(0), 0u);
}

// Covers the two ways to set the resolution, fields read from content and ConfigureResolution, and
// shows that neither the values nor the body's voxel size move once the potato is initialised.
TEST_F(VoxelPotatoTest, AuthoredFieldsAreReadByNameAndResolutionIsFixedOnceInitialised) {
    ComponentRegistry registry;
    RegisterCarvingComponents(registry);
    const ComponentType* type = registry.Find("VoxelPotato");
    ASSERT_TRUE(type);
    // Created through the registry's factory, as content loading would do it. The cast relies on
    // the registry entry found above being the one for VoxelPotato.
    VoxelPotato& potato = static_cast<VoxelPotato&>(world.CreateObject("Potato").AddComponent(type->create()));
    std::string error;
    LoadContext context("potato.json");
    const ContentValue value = ContentValue::Parse(R"({"voxelSize": 0.002, "maxDimPerAxis": 90})", error);
    ASSERT_TRUE(type->readFields(potato, value, context)) << context.Where();
    // Zeros leave the authored values in place, as the next two checks show.
    potato.ConfigureResolution(0, 0);
    EXPECT_EQ(potato.voxelSize, 0.002f);
    EXPECT_EQ(potato.maxDimPerAxis, 90);
    // The accessor reports 0 until there is a body, while the field of similar name already holds
    // the authored 0.002.
    EXPECT_EQ(potato.VoxelSize(), 0);
    EXPECT_EQ(potato.PeeledFraction(), 1) << "an uninitialised body reads peeled";
    EXPECT_EQ(potato.Body().MemoryBytes(), 0u);

    potato.Initialize(model, 0.002f, nullptr, source);
    EXPECT_EQ(potato.VoxelSize(), 0.002f);
    // Comes too late to take effect: the voxel size stays at 0.002 because the body has been built
    // with it.
    potato.ConfigureResolution(0.003f, 50);
    EXPECT_EQ(potato.voxelSize, 0.002f);
}

// Clearing the cache drops its own hold on the fields, while a living potato keeps the field it
// was built from. A potato made afterwards gets a new field with the same content.
TEST_F(VoxelPotatoTest, QuittingForgetsTheSharedFieldsButNotWhatLivePotatoesHold) {
    VoxelPotato& before = AddPotato("Before");
    // A reference, so it stays valid only because the first potato keeps the field alive after the
    // cache lets go.
    const SdfField& kept = before.Body().Original();
    VoxelPotato::DisposeCache();
    VoxelPotato& after = AddPotato("After");
    // Comparing addresses is sound here: the old field still exists, so a new one cannot have been
    // placed where it was.
    EXPECT_NE(&after.Body().Original(), &kept) << "the field was voxelized again";
    EXPECT_EQ(after.Body().Original().Values, kept.Values);
}

// Walks the simpler component through its states: strokes are refused before BeginCarve, a second
// BeginCarve is refused, and releasing the generated mesh brings the model back.
TEST_F(VoxelPotatoTest, SimplerCarvePathRebuildsTheWholeSurfaceOnlyWhenAStrokeCuts) {
    CarveMeshBinding& binding = world.CreateObject("Diagnostics").AddComponent<CarveMeshBinding>();
    const std::vector<Vec3> top{Vec3(-0.01f, 0.05f, 0), Vec3(0.01f, 0.05f, 0)};
    EXPECT_THROW(binding.ApplyLocalStroke(top, 0.01f, 0.004f, 0.003f, 0.002f), std::logic_error);
    binding.BeginCarve(model.Shared(), 0.0015f, 128, 0.025f);
    EXPECT_THROW(binding.BeginCarve(model.Shared(), 0.0015f, 128, 0.025f), std::logic_error);
    EXPECT_EQ(binding.CurrentMesh(), model.Get());

    // A stroke well away from the potato writes no voxels, and then the model itself must remain
    // the current mesh, with no new surface built.
    const std::vector<Vec3> far{Vec3(1, 1, 1)};
    EXPECT_EQ(binding.ApplyLocalStroke(far, 0.01f, 0.004f, 0.003f, 0.002f).Written, 0);
    EXPECT_EQ(binding.CurrentMesh(), model.Get());
    EXPECT_GT(binding.ApplyLocalStroke(top, 0.02f, 0.004f, 0.003f, 0.002f).Written, 0);
    const Mesh* surface = binding.CurrentMesh();
    ASSERT_NE(surface, model.Get());
    EXPECT_EQ(surface->Name(), "Recovered potato surface");
    // One submesh, where the carved mesh of VoxelPotato has two: this path does not split skin
    // from flesh.
    EXPECT_EQ(surface->SubMeshCount(), 1);
    binding.ReleaseGeneratedMesh();
    // The surface pointer taken above is not used past the release, since the mesh it points to
    // may be gone.
    EXPECT_EQ(binding.CurrentMesh(), model.Get());
}

}  // namespace
