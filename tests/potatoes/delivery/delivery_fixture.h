// A small world of water for the channel, the basin and the delivery zone: a floor, live potatoes made
// as the camp makes them, an account and the shift's statistics, on a clock that only the test moves.
// Clean potatoes share one carve, peeled once for the whole run.
#pragma once

#include "carving/carve_snapshot.h"
#include "carving/carving_fixture.h"
#include "carving/potato_materials.h"
#include "carving/voxel_potato.h"
#include "clean_peel.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/scene_physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "frame/game_session.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/peeling/potato_instance.h"
#include "support/log_capture.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class DeliveryTest : public ::testing::Test {
protected:
    static constexpr float VoxelSize = 0.003f;  ///< Coarser than the camp's, so that many potatoes are cheap.

    DeliveryTest() {
        SceneObject& floor = world.CreateObject("Floor");
        floor.SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().size = {40, 1, 40};
        floor.GetComponent<BoxCollider>()->Refresh();
    }
    ~DeliveryTest() override {
        VoxelPotato::DisposeCache();
        PotatoMaterials::Clear();
    }

    /// The shift's account and statistics.
    void OpenAccounts() {
        SceneObject& accounts = world.CreateObject("Accounts");
        account = &accounts.AddComponent<EconomyManager>();
        tracker = &accounts.AddComponent<PotatoTracker>();
    }

    /// A component of type T on a new object at `position`, woken after `set` has filled its fields.
    template <typename T, typename Set>
    T& Create(std::string name, const Vec3& position, Set set) {
        SceneObject& object = world.CreateInactiveObject(std::move(name), world.ActiveScene(), nullptr);
        object.SetPosition(position);
        T& component = object.AddComponent<T>();
        set(component);
        world.Activate(object);
        return component;
    }

    /// A loose potato as the camp's template makes it: 10 cm long, lying along x.
    PotatoInstance& AddPotato(const Vec3& position) {
        SceneObject& object = world.CreateInactiveObject("Potato", world.ActiveScene(), nullptr);
        object.SetPosition(position);
        object.AddComponent<MeshRenderer>().mesh = Model();
        auto& body = object.AddComponent<RigidBody>();
        body.mass = 0.2f, body.friction = 0.8f, body.rollingFriction = 0.004f, body.angularDamping = 0.3f;
        body.continuous = true;
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.radius = 0.033f, capsule.height = 0.103f, capsule.direction = 0;
        auto& potato = object.AddComponent<PotatoInstance>();
        potato.carveVoxelSize = VoxelSize;
        world.Activate(object);
        return potato;
    }
    /// A potato peeled clean all round.
    PotatoInstance& AddCleanPotato(const Vec3& position) {
        PotatoInstance& potato = AddPotato(position);
        potato.EnsureCarveable(&CleanCarve(potato));
        return potato;
    }
    /// A potato with one cut, nowhere near clean.
    PotatoInstance& AddNickedPotato(const Vec3& position) {
        PotatoInstance& potato = AddPotato(position);
        VoxelPotato& body = potato.EnsureCarveable();
        body.ApplyBrush(CarvingFixture::Stroke(body.Body(), Vec3(0, 0.2f, 0), Vec3(1, 0, 0), 0.02f, 0.012f, 0.003f));
        return potato;
    }

    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            clock.Advance(1.0 / 50);
            world.RunFrame();
        }
    }
    /// Runs frames until `condition` holds, at most `frames` of them; says whether it held.
    bool RunUntil(const std::function<bool()>& condition, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            if (condition()) return true;
            RunFrames(1);
        }
        return condition();
    }
    void RunFor(double seconds) { RunFrames(static_cast<int>(seconds * 50 + 0.5)); }
    static PhysicsBody& Live(PotatoInstance& potato) { return *potato.Body()->Body(); }
    static Vec3 At(PotatoInstance& potato) { return Live(potato).GetPose().position; }

    LogCapture log;
    TestClock clock;
    World world;
    ScenePhysics physics{world};
    EconomyManager* account = nullptr;
    PotatoTracker* tracker = nullptr;

private:
    static AssetRef<Mesh> Model() {
        static const AssetRef<Mesh> model = CarvingFixture::ModelAsset();
        return model;
    }
    /// Peels `potato` all round, once for the run, and keeps its carve for every clean potato after it.
    static const CarveSnapshot& CleanCarve(PotatoInstance& potato) {
        static std::shared_ptr<CarveSnapshot> clean;
        if (clean) return *clean;
        VoxelPotato& body = potato.EnsureCarveable();
        // Peeled to the strictest test there is, hard difficulty's, so that it is clean on any.
        const Difficulty difficulty = GameDifficulty::Current();
        GameDifficulty::SetCurrent(Difficulty::Hard);
        PeelAllRound(body, 7);
        EXPECT_TRUE(body.IsPeeledClean(0.97f)) << "the shared clean carve peeled to " << body.PeeledFraction();
        GameDifficulty::SetCurrent(difficulty);
        clean = body.ExportSnapshot();
        return *clean;
    }
};
