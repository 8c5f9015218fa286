// A potato's drawn size: the true scale, the shrink near a scale plane, and the writes it saves.
#include "potatoes/peeling/potato_scale_plane.h"
#include "potatoes/peeling/potato_scale_stack.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {

// Checks how a potato's true scale and the shrink from a nearby plane combine into the scale
// written to the object. SetTrue and AdoptAuthored give the stack its base, Tick follows the
// plane, and the pose version reveals whether anything was written. The plane is found through a
// static Active, so a test needs no link between stack and plane.
class PotatoScaleTest : public ::testing::Test {
protected:
    SceneObject& Potato(const Vec3& position) {
        SceneObject& object = world.CreateObject("Potato");
        object.SetPosition(position);
        return object;
    }
    PotatoScalePlane& Plane(float minMultiplier, float falloff) {
        // Created inactive so that both values are set before the plane becomes the active one.
        SceneObject& object = world.CreateInactiveObject("Plane", world.ActiveScene(), nullptr);
        object.SetPosition({0, 1, 0});
        auto& plane = object.AddComponent<PotatoScalePlane>();
        plane.minMultiplier = minMultiplier;
        plane.falloff = falloff;
        world.Activate(object);
        return plane;
    }

    World world;
};

TEST_F(PotatoScaleTest, AnIdlePotatoIsWrittenOnceAndThenLeftAlone) {
    SceneObject& object = Potato({0, 0, 0});
    PotatoScaleStack stack;
    stack.SetTrue(0, object);
    // Zero is raised to a tiny positive scale.
    EXPECT_FLOAT_EQ(stack.True(), 0.0001f);
    stack.SetTrue(1.2f, object);
    EXPECT_EQ(object.LocalScale(), Vec3(1.2f));
    const uint32_t written = object.PoseVersion();
    for (int frame = 0; frame < 100; ++frame) stack.Tick(object, 1.0f / 60);
    EXPECT_EQ(object.PoseVersion(), written) << "no plane: the product never changes";
    EXPECT_EQ(stack.Plane(), 1);

    // Changed behind the stack's back; AdoptAuthored takes this as the new true scale.
    object.SetLocalScale(Vec3(3));
    stack.AdoptAuthored(object);
    EXPECT_FLOAT_EQ(stack.True(), 3);
    stack.Tick(object, 1.0f / 60);
    EXPECT_EQ(object.LocalScale(), Vec3(3)) << "adopting forces the next write";
}

TEST_F(PotatoScaleTest, APlaneShrinksPotatoesOnAndBehindItAndFadesOverItsFalloff) {
    PotatoScalePlane& plane = Plane(0.7f, 2);
    ASSERT_EQ(PotatoScalePlane::Active(), &plane);
    struct Case {
        float height, multiplier;
    };
    // The plane stands at y = 1. A height of 2 is half way through the falloff of 2, giving 0.7 +
    // 0.3 / 2 = 0.85; at 3 the shrink has ended.
    for (const Case& c : {Case{-1, 0.7f}, Case{1, 0.7f}, Case{2, 0.85f}, Case{2.5f, 0.925f}, Case{3, 1}, Case{9, 1}}) {
        EXPECT_NEAR(PotatoScalePlane::Multiplier({4, c.height, -2}), c.multiplier, 1e-6f) << c.height;
    }
    plane.Owner().SetRotation(Math::Euler(0, 0, 90));
    const Vec3 up = plane.Owner().Up();
    // The sign is left open, since the point below is built from the up vector itself. The 5 m
    // added along y must not count.
    ASSERT_NEAR(std::fabs(up.x), 1, 1e-5f);
    EXPECT_NEAR(PotatoScalePlane::Multiplier(plane.Owner().Position() + up + Vec3(0, 5, 0)), 0.85f, 1e-5f)
        << "the fade runs along the plane's up";

    plane.Owner().SetRotation(Quat(1, 0, 0, 0));
    SceneObject& object = Potato({0, 5, 0});
    PotatoScaleStack stack;
    // Set at 5 m, beyond the falloff, so the follow starts from a multiplier of 1.
    stack.SetTrue(1, object);
    object.SetPosition({0, 1, 0});
    stack.Tick(object, 0.1f);
    // After 0.1 s at 8 a second, 1 - exp(-0.8) = 0.55 of the way is covered, so the multiplier is
    // about 0.835.
    const float followed = 1 + (0.7f - 1) * (1 - std::exp(-0.8f));
    EXPECT_NEAR(stack.Plane(), followed, 1e-5f) << "the shrink follows at 8 a second";
    EXPECT_NEAR(object.LocalScale().x, followed, 1e-5f);
    for (int frame = 0; frame < 200; ++frame) stack.Tick(object, 1.0f / 60);
    // Over three seconds the follow has all but arrived; what may remain is the small change the
    // stack does not bother to write.
    EXPECT_NEAR(object.LocalScale().x, 0.7f, 0.7f * PotatoScaleStack::Deadband);

    plane.Owner().SetActive(false);
    EXPECT_EQ(PotatoScalePlane::Active(), nullptr);
    EXPECT_EQ(PotatoScalePlane::Multiplier({0, 1, 0}), 1);
}

}  // namespace
