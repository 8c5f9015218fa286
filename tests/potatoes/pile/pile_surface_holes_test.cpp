// The registry of open footprints: each hole once, a version that moves only on a real change, and a
// query that never asks a hole whose component has gone.
#include "potatoes/pile/pile_surface_holes.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {
/// A square footprint on a scene object.
class SquareHole : public Component, public IPileSurfaceHole {
public:
    float halfSize = 1;
    AUTHORED(SquareHole, halfSize)

    Bounds HoleBounds() const override {
        return Bounds::FromCenterExtents(Owner().Position(), Vec3(halfSize, 0.5f, halfSize));
    }
    bool ContainsXZ(const Vec3& p) const override {
        const Vec3 c = Owner().Position();
        return std::abs(p.x - c.x) <= halfSize && std::abs(p.z - c.z) <= halfSize;
    }
};

class PileSurfaceHolesTest : public ::testing::Test {
protected:
    ~PileSurfaceHolesTest() override {
        while (!PileSurfaceHoles::All().empty()) PileSurfaceHoles::Unregister(PileSurfaceHoles::All().back());
    }
    SquareHole& AddHole(const Vec3& at) {
        SceneObject& object = world.CreateObject("Hole");
        object.SetPosition(at);
        return object.AddComponent<SquareHole>();
    }
    World world;
};

TEST_F(PileSurfaceHolesTest, EachHoleIsListedOnceAndOnlyRealChangesMoveTheVersion) {
    SquareHole& hole = AddHole({0, 0, 0});
    const uint32_t start = PileSurfaceHoles::Version();
    PileSurfaceHoles::Register(&hole);
    PileSurfaceHoles::Register(&hole);
    PileSurfaceHoles::Register(nullptr);
    EXPECT_EQ(PileSurfaceHoles::All().size(), 1u);
    EXPECT_EQ(PileSurfaceHoles::Version(), start + 1);

    SquareHole& stranger = AddHole({5, 0, 5});
    PileSurfaceHoles::Unregister(&stranger);
    EXPECT_EQ(PileSurfaceHoles::Version(), start + 1);
    PileSurfaceHoles::Unregister(&hole);
    EXPECT_TRUE(PileSurfaceHoles::All().empty());
    EXPECT_EQ(PileSurfaceHoles::Version(), start + 2);
}

TEST_F(PileSurfaceHolesTest, APointIsOpenOverALiveFootprintOnly) {
    EXPECT_FALSE(PileSurfaceHoles::AnyContainsXZ({0, 0, 0}));
    SquareHole& near = AddHole({0, 0, 0});
    SquareHole& far = AddHole({10, 0, 0});
    PileSurfaceHoles::Register(&near);
    PileSurfaceHoles::Register(&far);
    EXPECT_TRUE(PileSurfaceHoles::AnyContainsXZ({0.9f, 40, -0.9f}));  // Height does not matter.
    EXPECT_FALSE(PileSurfaceHoles::AnyContainsXZ({1.1f, 0, 0}));
    EXPECT_TRUE(PileSurfaceHoles::AnyContainsXZ({10, 0, 0}));

    // Gone without unregistering: still listed, never asked again.
    world.DestroyImmediate(far.Owner());
    EXPECT_EQ(PileSurfaceHoles::All().size(), 2u);
    EXPECT_FALSE(PileSurfaceHoles::AnyContainsXZ({10, 0, 0}));
    EXPECT_TRUE(PileSurfaceHoles::AnyContainsXZ({0, 0, 0}));
}
}  // namespace
