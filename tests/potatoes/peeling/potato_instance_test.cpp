// The live potato on its own: frost and the prompt, the handling guards, grabbing and parking with
// the body's own state kept, the carve hookup, variants, tints and the reset of a pooled potato.
#include "potatoes/peeling/potato_instance.h"

#include "carving/carving_fixture.h"
#include "carving/potato_materials.h"
#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/scene_physics.h"
#include "engine/render/mesh_renderer.h"
#include "potatoes/peeling/vegetable.h"
#include "support/log_capture.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

namespace {

// Tests one live potato at a time, without a player or a bench. The two helpers here build small
// mesh and material assets in memory, and the fixture below puts potatoes with a capsule, a rigid
// body and a rim material above a floor. Most checks read the state right after a call; frames are
// run where physics or a carved surface has to catch up. The handling tests go through being held,
// carried and parked, and the later ones through variants, carving, tint and reset, which share
// the renderer's material slots.
AssetRef<Mesh> BoxMesh(const Vec3& size, const std::string& path) {
    auto mesh = std::make_shared<Mesh>(path);
    // Two opposite corners already span the whole box, so the bounds equal the given size. The
    // third point just makes a proper triangle.
    mesh->SetPositions({-size / 2.0f, size / 2.0f, Vec3(size.x, -size.y, size.z) / 2.0f});
    mesh->SetTriangles(0, {0, 1, 2});
    mesh->RecalculateBounds();
    // Read before the move: the arguments of one call have no fixed order, so the id could
    // otherwise be asked of an emptied pointer.
    const uint64_t id = mesh->Id();
    return AssetRef<Mesh>(std::move(mesh), path, id);
}

AssetRef<Material> MaterialAsset(const std::string& name) {
    auto material = Material::Create(std::string(PotatoMaterials::ShaderName), name);
    material->SetTexture("_SkinAlbedo", Texture::Load("textures/potatoes/potato_skin_albedo.png"));
    // Taken before the pointer is moved, as for the mesh.
    const uint64_t id = material->Id();
    return AssetRef<Material>(std::move(material), "materials/" + name + ".json", id);
}

class PotatoInstanceTest : public ::testing::Test {
protected:
    PotatoInstanceTest() {
        SceneObject& floor = world.CreateObject("Floor");
        // The box is 1 m thick, so its top lies at y = 0.
        floor.SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().size = {20, 1, 20};
        floor.GetComponent<BoxCollider>()->Refresh();
        // The string tables are shared by the whole process. They are cleared here and again in
        // the destructor, so no test sees the texts of another.
        Localization& tables = Localization::Main();
        tables.Clear();
        tables.AddTable(StringTable("UI", "en",
                                    {{"interact.take_potato", "Take potato"},
                                     {"interact.frozen_potato", "Frozen"},
                                     {"object.potato", "Potato"}}));
        tables.SelectLocale("en");
    }
    ~PotatoInstanceTest() override {
        Localization::Main().Clear();
        VoxelPotato::DisposeCache();
        PotatoMaterials::Clear();
    }

    // The object is built inactive, so mesh, materials, capsule and rim are in place when Activate
    // brings the components to life.
    PotatoInstance& AddPotato(const Vec3& position, bool kinematic = false) {
        SceneObject& object = world.CreateInactiveObject("Potato", world.ActiveScene(), nullptr);
        object.SetPosition(position);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = model;
        renderer.materials = {skin};
        object.AddComponent<RigidBody>().isKinematic = kinematic;
        auto& capsule = object.AddComponent<CapsuleCollider>();
        // Direction 0 lays the capsule along x. The variant test expects this direction and height
        // back once the fit is undone.
        capsule.radius = 0.033f, capsule.height = 0.103f, capsule.direction = 0;
        auto& potato = object.AddComponent<PotatoInstance>();
        potato.rimMaterial = rim;
        world.Activate(object);
        return potato;
    }
    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The clock moves first, so the frame sees a step of a sixtieth of a second.
            clock.Advance(1.0 / 60);
            world.RunFrame();
        }
    }
    // The simulated body behind the component, where the velocity is read and set. Both pointers
    // are followed unchecked, so the potato must be active.
    static PhysicsBody& Live(PotatoInstance& potato) { return *potato.Body()->Body(); }

    LogCapture log;
    TestClock clock;
    World world;
    // Refers to the world and is declared after it, so it is destroyed first.
    ScenePhysics physics{world};
    AssetRef<Mesh> model = CarvingFixture::ModelAsset();
    AssetRef<Material> skin = MaterialAsset("potato_skin"), rim = MaterialAsset("potato_rim");
};

TEST_F(PotatoInstanceTest, FrostFromThirtyFiveHundredthsFreezesThePotato) {
    PotatoInstance& potato = AddPotato({0, 0.1f, 0});
    EXPECT_EQ(potato.DisplayName(), "Potato");
    struct Case {
        float frost;
        bool frozen;
        const char* prompt;
    };
    // 0.349 and 0.35 stand on both sides of the limit and show that the limit itself already
    // freezes. The prompt changes in the same call, with no frame between.
    for (const Case& c : {Case{0, false, "Take potato"}, Case{0.349f, false, "Take potato"},
                          Case{0.35f, true, "Frozen"}, Case{1, true, "Frozen"}}) {
        potato.SetFrost(c.frost);
        EXPECT_EQ(potato.IsFrozen(), c.frozen) << c.frost;
        EXPECT_EQ(potato.CanInteract(), !c.frozen) << c.frost;
        EXPECT_EQ(potato.Prompt(), c.prompt) << c.frost;
    }
    // Thawed first, so that the refusal below can come from worldPeelOnly alone.
    potato.SetFrost(0);
    potato.worldPeelOnly = true;
    EXPECT_FALSE(potato.CanInteract()) << "a potato peeled where it lies is never taken";
}

// Held, carried and parked exclude one another, and each call acts only from the state it belongs
// to. One potato is held, one carried and one left loose, and each receives calls meant for
// another state.
TEST_F(PotatoInstanceTest, HandlingCallsOutOfTurnChangeNothing) {
    PotatoInstance& held = AddPotato({0, 0.1f, 0});
    held.OnGrabbed();
    held.Park();
    EXPECT_FALSE(held.IsParked()) << "a held potato is not parked";
    held.EndCarry(Vec3(1, 0, 0));
    EXPECT_TRUE(held.IsHeld()) << "ending a carry that never began releases nothing";

    PotatoInstance& carried = AddPotato({0.5f, 0.1f, 0});
    carried.BeginCarry();
    ASSERT_TRUE(carried.IsCarried());
    EXPECT_FALSE(carried.IsHeld());
    carried.Park();
    carried.OnReleased(Vec3(1, 0, 0));
    EXPECT_TRUE(carried.IsCarried());
    EXPECT_FALSE(carried.IsParked());
    // Had Park or OnReleased taken effect, the body could have been handed back to physics in the
    // middle of the carry.
    EXPECT_TRUE(carried.Body()->IsKinematic());
    carried.BeginCarry();
    EXPECT_TRUE(carried.IsCarried()) << "a carried potato cannot be taken again";

    PotatoInstance& loose = AddPotato({-0.5f, 0.1f, 0});
    loose.Unpark();
    loose.OnReleased(Vec3(0, 5, 0));
    EXPECT_FALSE(loose.Body()->IsKinematic());
    EXPECT_FALSE(loose.IsHeld() || loose.IsParked() || loose.IsCarried());
    // An exact zero is fair here, since no frame has run and gravity has not yet acted.
    EXPECT_EQ(Live(loose).Velocity(), Vec3(0)) << "releasing a potato that is not held throws nothing";
}

// A grab makes the body kinematic and swaps the rest capsule for the peel hull; a release undoes
// both. One potato starts dynamic and one kinematic, because the release must restore the earlier
// state and not simply switch physics on.
TEST_F(PotatoInstanceTest, GrabAndReleaseKeepTheBodyAsItWas) {
    PotatoInstance& dynamic = AddPotato({0, 0.5f, 0});
    PotatoInstance& kinematic = AddPotato({1, 0.5f, 0}, true);
    for (PotatoInstance* potato : {&dynamic, &kinematic}) {
        potato->OnGrabbed();
        EXPECT_TRUE(potato->Body()->IsKinematic());
        ASSERT_NE(potato->PeelCollider(), nullptr);
        EXPECT_EQ(potato->Collider(), potato->PeelCollider());
        // As a trigger, the hull can be found by queries without pushing other bodies about.
        EXPECT_TRUE(potato->PeelCollider()->isTrigger);
        EXPECT_FALSE(potato->RestCollider()->IsEnabled()) << "the hull takes the capsule's place";
        EXPECT_FALSE(potato->CanInteract());
    }
    RunFrames(3);
    EXPECT_FLOAT_EQ(dynamic.Owner().Position().y, 0.5f) << "held potatoes do not fall";

    const Vec3 toss(0, 2, 1);
    dynamic.OnReleased(toss);
    kinematic.OnReleased(toss);
    EXPECT_FALSE(dynamic.Body()->IsKinematic());
    EXPECT_EQ(Live(dynamic).Velocity(), toss);
    EXPECT_TRUE(kinematic.Body()->IsKinematic()) << "a potato kinematic before the grab stays so";
    // The toss is dropped for a body that stays kinematic.
    EXPECT_EQ(Live(kinematic).Velocity(), Vec3(0));
    for (PotatoInstance* potato : {&dynamic, &kinematic}) {
        EXPECT_TRUE(potato->RestCollider()->IsEnabled());
        EXPECT_FALSE(potato->RestCollider()->isTrigger);
        EXPECT_FALSE(potato->PeelCollider()->IsEnabled());
        EXPECT_EQ(potato->Collider(), potato->RestCollider());
    }
}

TEST_F(PotatoInstanceTest, ParkingHoldsAPotatoStillUntilItIsUnparked) {
    PotatoInstance& rolling = AddPotato({0, 0.5f, 0});
    // Set in motion first, so the zero velocity below shows that parking stops a moving body.
    Live(rolling).SetVelocity({1, 0, 0});
    rolling.Park();
    EXPECT_TRUE(rolling.IsParked());
    EXPECT_TRUE(rolling.Body()->IsKinematic());
    EXPECT_EQ(Live(rolling).Velocity(), Vec3(0));
    RunFrames(10);
    EXPECT_FLOAT_EQ(rolling.Owner().Position().y, 0.5f);
    // Grabbed straight from the parked state, where the body is already kinematic. The release
    // must return to the dynamic state from before the parking; remembering the parked one would
    // leave the potato hanging in the air.
    rolling.OnGrabbed();
    EXPECT_FALSE(rolling.IsParked()) << "a grab unparks";
    rolling.OnReleased(Vec3(0));
    EXPECT_FALSE(rolling.Body()->IsKinematic());

    // The opposite case: unparking must not free a body that was kinematic all along.
    PotatoInstance& still = AddPotato({1, 0.5f, 0}, true);
    still.Park();
    still.Unpark();
    EXPECT_TRUE(still.Body()->IsKinematic());
}

// The cap counts voxels along the longest side, so a longer variant needs a higher cap for the
// same voxel size: 0.15 / 0.1 * 128 = 192, and both give voxels of about 0.78 mm. A smaller
// variant keeps the given cap.
TEST_F(PotatoInstanceTest, VoxelCapOfAVariantKeepsTheAuthoredVoxelSize) {
    const AssetRef<Mesh> authored = BoxMesh({0.1f, 0.07f, 0.05f}, "a");
    struct Case {
        const Mesh* mesh;
        int32_t cap, expected;
    };
    // The equal mesh has its 0.1 m along y instead of x, which shows that the longest side counts,
    // whichever axis it is on.
    const AssetRef<Mesh> smaller = BoxMesh({0.05f, 0.04f, 0.03f}, "s"), equal = BoxMesh({0.07f, 0.1f, 0.05f}, "e"),
                         larger = BoxMesh({0.15f, 0.07f, 0.05f}, "l"), huge = BoxMesh({0.5f, 0.07f, 0.05f}, "h");
    // The huge mesh would need 5 * 128 = 640 and is held at 512. A given cap of 600 already
    // exceeds that limit and is returned unreduced. A cap of 0 stays 0, and without a mesh the cap
    // passes through.
    for (const Case& c : {Case{authored.Get(), 128, 128}, Case{smaller.Get(), 128, 128}, Case{equal.Get(), 128, 128},
                          Case{larger.Get(), 128, 192}, Case{huge.Get(), 128, 512}, Case{nullptr, 128, 128},
                          Case{larger.Get(), 0, 0}, Case{huge.Get(), 600, 600}}) {
        EXPECT_EQ(PotatoInstance::CarveMaxDimFor(c.mesh, authored.Get(), c.cap), c.expected)
            << (c.mesh ? c.mesh->Name() : "none") << " at " << c.cap;
    }
}

TEST_F(PotatoInstanceTest, AVariantFitsTheRestCapsuleUntilThePotatoIsCarveable) {
    PotatoInstance& potato = AddPotato({0, 0.1f, 0});
    EXPECT_EQ(potato.PileTint(), 0);
    // Longest along z, so the fitted capsule should turn to direction 2 with a height of 0.12. Its
    // radius is a quarter of the two other sides together, (0.06 + 0.04) / 4 = 0.025.
    const AssetRef<Mesh> tall = BoxMesh({0.06f, 0.04f, 0.12f}, "models/potatoes/tall.glb");
    const AssetRef<Material> other = MaterialAsset("other_skin");
    potato.ApplyVariant(2, tall, other.Shared());
    // The same component is fitted anew each time, so this reference stays good for the checks
    // further down.
    auto& capsule = *static_cast<CapsuleCollider*>(potato.RestCollider());
    EXPECT_EQ(potato.Variant(), 2);
    EXPECT_EQ(potato.GetComponent<MeshRenderer>()->SharedMesh(), tall.Get());
    EXPECT_EQ(capsule.direction, 2);
    EXPECT_FLOAT_EQ(capsule.height, 0.12f);
    EXPECT_FLOAT_EQ(capsule.radius, (0.06f + 0.04f) / 4);
    potato.SetRim(true);
    EXPECT_EQ(potato.GetComponent<MeshRenderer>()->MaterialAt(0), other.Get()) << "only the authored skin has a rim";

    // An empty mesh and a null material stand for the authored look. The rim asked for above was
    // remembered and shows again without another SetRim.
    potato.ApplyVariant(0, {}, nullptr);
    EXPECT_EQ(potato.GetComponent<MeshRenderer>()->SharedMesh(), model.Get());
    EXPECT_EQ(potato.GetComponent<MeshRenderer>()->MaterialAt(0), rim.Get()) << "on the authored skin the rim is back";
    potato.FitRestCapsule(nullptr);
    EXPECT_EQ(capsule.direction, 0) << "the authored capsule comes back";
    EXPECT_FLOAT_EQ(capsule.height, 0.103f);

    VoxelPotato& body = potato.EnsureCarveable();
    ASSERT_TRUE(body.IsInitialized());
    // A second call returns the existing body and does not start a new carve.
    EXPECT_EQ(&potato.EnsureCarveable(), &body);
    EXPECT_EQ(potato.Carve(), &body);
    ASSERT_NE(potato.Tracker(), nullptr);
    // The carved body was built from the authored mesh, so another mesh is refused from here on.
    potato.ApplyVariant(3, tall, other.Shared());
    EXPECT_EQ(potato.Variant(), 0) << "a carveable potato keeps its variant";
    EXPECT_EQ(potato.RestMesh(), model);
    EXPECT_EQ(Vegetable::DropOrder(&potato), 0);
}

TEST_F(PotatoInstanceTest, ACutPotatoKeepsItsFleshWhenTheRimIsSet) {
    // Kinematic, so the potato does not fall while the frame below runs.
    PotatoInstance& potato = AddPotato({0, 0.1f, 0}, true);
    const MeshRenderer& renderer = *potato.GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer.MaterialAt(0), rim.Get()) << "a free potato shows its rim";
    potato.SetRim(false);
    EXPECT_EQ(renderer.MaterialAt(0), skin.Get());

    VoxelPotato& body = potato.EnsureCarveable();
    ASSERT_TRUE(
        body.ApplyBrush(CarvingFixture::Stroke(body.Body(), Vec3(0, 0.2f, 0), Vec3(1, 0, 0), 0.02f, 0.012f, 0.003f)));
    // The carved surface is checked after a frame has run, not straight after the brush.
    RunFrames(1);
    ASSERT_TRUE(body.ShowsCarvedSurface());
    const Material* flesh = renderer.MaterialAt(1);
    ASSERT_NE(flesh, nullptr);
    // Switching the object off and on and then asking for the rim could each rewrite the
    // materials. After a cut, slot 0 must keep the body's own skin and slot 1 the flesh.
    potato.Owner().SetActive(false);
    potato.Owner().SetActive(true);
    potato.SetRim(true);
    EXPECT_EQ(renderer.MaterialAt(0), body.SkinMaterial().get());
    EXPECT_EQ(renderer.MaterialAt(1), flesh);
    // The reset ends at the plain skin, not the rim; the rim waits until a variant is applied,
    // even if that is variant 0.
    potato.ResetRuntimeState();
    EXPECT_EQ(renderer.MaterialAt(0), skin.Get()) << "a reset potato shows its rest look";
    potato.ApplyVariant(0, {}, nullptr);
    EXPECT_EQ(renderer.MaterialAt(0), rim.Get()) << "given its variant, the free potato shows its rim";
}

// One signed number carries both looks: the positive part becomes frost, the negative part char,
// each limited to 1. So 1.5 is stored as 1 and -3 as -1.
TEST_F(PotatoInstanceTest, PileTintFreezesWhenPositiveAndScorchesWhenNegative) {
    PotatoInstance& potato = AddPotato({0, 0.1f, 0});
    const PropertyBlock& block = potato.GetComponent<MeshRenderer>()->Properties();
    struct Case {
        float tint, frost, scorch, stored;
    };
    // The signs alternate on one potato, so each call must also clear the other look: after -0.4,
    // a tint of 1.5 has to bring char back from 0.4 to 0.
    for (const Case& c :
         {Case{-0.4f, 0, 0.4f, -0.4f}, Case{1.5f, 1, 0, 1}, Case{0.2f, 0.2f, 0, 0.2f}, Case{-3, 0, 1, -1}}) {
        potato.ApplyPileTint(c.tint);
        EXPECT_FLOAT_EQ(potato.Frost(), c.frost) << c.tint;
        EXPECT_FLOAT_EQ(potato.Char(), c.scorch) << c.tint;
        EXPECT_FLOAT_EQ(potato.PileTint(), c.stored) << c.tint;
        // The fallback of -1 lies outside the expected range, so a property that was not written
        // fails the check.
        EXPECT_FLOAT_EQ(block.GetFloat("_Frost", -1), c.frost) << c.tint;
        EXPECT_FLOAT_EQ(block.GetFloat("_Char", -1), c.scorch) << c.tint;
    }
}

TEST_F(PotatoInstanceTest, AResetPotatoComesBackUntouched) {
    PotatoInstance& potato = AddPotato({0, 0.2f, 0});
    // 0.6 lies above the freezing limit of 0.35, so the check for a thawed potato after the reset
    // has something to prove.
    potato.ApplyPileTint(0.6f);
    potato.OnGrabbed();
    VoxelPotato& body = potato.EnsureCarveable();
    ASSERT_TRUE(
        body.ApplyBrush(CarvingFixture::Stroke(body.Body(), Vec3(0, 0.2f, 0), Vec3(1, 0, 0), 0.02f, 0.012f, 0.003f)));
    // Together with the grab and the cut, these two marks leave the potato with every kind of
    // state the reset is checked against.
    potato.MarkPeelCounted();
    potato.SetDeliveryCommitted(true);
    RunFrames(1);

    potato.ResetRuntimeState();
    // The checks follow a further frame, so they see the potato as the next frame leaves it.
    RunFrames(1);
    EXPECT_FALSE(potato.IsHeld() || potato.PeelCounted() || potato.DeliveryCommitted() || potato.IsFrozen());
    EXPECT_EQ(potato.Carve(), nullptr);
    EXPECT_EQ(potato.Tracker(), nullptr);
    EXPECT_EQ(potato.GetComponent<VoxelPotato>(), nullptr) << "the carved body is destroyed";
    const MeshRenderer& renderer = *potato.GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer.SharedMesh(), model.Get());
    // As no variant has been applied since the reset, the skin shows without its rim.
    EXPECT_EQ(renderer.MaterialAt(0), skin.Get());
    EXPECT_TRUE(potato.RestCollider()->IsEnabled());
    EXPECT_FALSE(potato.PeelCollider()->IsEnabled());
    EXPECT_FALSE(potato.EnsureCarveable().HasBeenCut()) << "the next carve starts from a whole potato";
}

}  // namespace
