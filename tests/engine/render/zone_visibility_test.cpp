// Which rooms a view sees: a small cabin with a window onto a yard and a doorway into a side room.
#include "engine/render/zone_visibility.h"

#include <gtest/gtest.h>

namespace {
constexpr int Cabin = 0, Yard = 1, Side = 2;
constexpr IVec2 Surface{1280, 720};

/// The cabin spans x -2 to 2, z 0 to 4; its window (x -0.5 to 0.5, y 1 to 2) in the wall at z = 4 opens
/// onto the yard, its doorway (z 1 to 2, y 0 to 2) in the wall at x = 2 into the side room. From the yard
/// the cabin's outer walls are always in sight.
ZoneVisibility Camp() {
    ZoneVisibility rooms;
    rooms.SetRooms({{{Vec3(-2, 0, 0), Vec3(2, 3, 4)}, {}},
                    {{Vec3(-30, -1, -30), Vec3(30, 20, 40)}, {Cabin}},
                    {{Vec3(2, 0, 0), Vec3(6, 3, 4)}, {}}},
                   {{Cabin, Yard, {Vec3(-0.5f, 1, 4), Vec3(-0.5f, 2, 4), Vec3(0.5f, 2, 4), Vec3(0.5f, 1, 4)}},
                    {Cabin, Side, {Vec3(2, 0, 1), Vec3(2, 2, 1), Vec3(2, 2, 2), Vec3(2, 0, 2)}},
                    {Side, Cabin, {Vec3(2, 0, 1), Vec3(2, 2, 1), Vec3(2, 2, 2), Vec3(2, 0, 2)}}});
    return rooms;
}

CameraView Eye(const Vec3& position, float yaw) {
    CameraView view;
    view.position = position;
    view.rotation = Math::Euler(0, yaw);
    return view;
}

Bounds Box(const Vec3& center, float half = 0.2f) { return Bounds::FromCenterExtents(center, Vec3(half)); }
}  // namespace

TEST(ZoneVisibilityTest, AViewSeesItsOwnRoomAndOnlyTheRoomsItsOpeningsShow) {
    struct Case {
        const char* name;
        Vec3 eye;
        float yaw;
        int eyeRoom;
        bool cabin, yard, side;
    };
    const Case cases[] = {
        {"facing the window", {0, 1.5f, 1}, 0, Cabin, true, true, false},
        {"facing the doorway", {0, 1.5f, 1.5f}, 90, Cabin, true, false, true},
        {"back to both", {-1.5f, 1.5f, 3.5f}, 180, Cabin, true, false, false},
        {"in the side room facing the doorway", {4, 1.5f, 1.5f}, -90, Side, true, false, true},
        {"in the yard", {0, 1.5f, 10}, 180, Yard, true, true, false},
        {"outside every room", {0, 1.5f, 60}, 180, ZoneVisibility::NoRoom, true, true, true},
    };
    for (const Case& c : cases) {
        ZoneVisibility rooms = Camp();
        rooms.Update(Eye(c.eye, c.yaw), Surface);
        EXPECT_EQ(rooms.EyeRoom(), c.eyeRoom) << c.name;
        EXPECT_EQ(rooms.Sees(Cabin), c.cabin) << c.name;
        EXPECT_EQ(rooms.Sees(Yard), c.yard) << c.name;
        EXPECT_EQ(rooms.Sees(Side), c.side) << c.name;
    }
}

TEST(ZoneVisibilityTest, ThroughAWindowOnlyWhatLinesUpWithItIsSeen) {
    ZoneVisibility rooms = Camp();
    const CameraView eye = Eye({0, 1.5f, 1}, 0);
    rooms.Update(eye, Surface);
    const Frustum view = eye.FrustumPlanes(Surface);
    const Vec4 window = rooms.SeenThrough(Yard);
    EXPECT_GT(window.x, -0.5f);
    EXPECT_LT(window.z, 0.5f) << "the window fills a small part of the picture";
    EXPECT_TRUE(rooms.MaySee(Yard, Box({0, 1.5f, 15}), view)) << "straight out of the window";
    EXPECT_FALSE(rooms.MaySee(Yard, Box({8, 1.5f, 15}), view)) << "in view, but behind the wall beside the window";
    EXPECT_TRUE(view.Intersects(Box({8, 1.5f, 15})));
    EXPECT_TRUE(rooms.MaySee(Cabin, Box({1.5f, 1, 3}), view));
    EXPECT_FALSE(rooms.MaySee(Side, Box({4, 1, 1.5f}), view));
    EXPECT_TRUE(rooms.MaySee(ZoneVisibility::NoRoom, Box({0, 1.5f, 15}), view)) << "its room is found where it stands";
    EXPECT_FALSE(rooms.MaySee(ZoneVisibility::NoRoom, Box({8, 1.5f, 15}), view));
    EXPECT_TRUE(rooms.MaySee(ZoneVisibility::NoRoom, Box({0, 1.5f, 80}), view)) << "in no room, the view decides";
}

TEST(ZoneVisibilityTest, AnOpeningThatReachesBehindTheEyeIsCutAtItsPlane) {
    ZoneVisibility rooms = Camp();
    // Standing in the doorway, turned along the wall: the half of the doorway ahead still shows the side
    // room across the whole right of the picture.
    rooms.Update(Eye({1.9f, 1.5f, 1.5f}, 30), Surface);
    ASSERT_TRUE(rooms.Sees(Side));
    EXPECT_FLOAT_EQ(rooms.SeenThrough(Side).z, 1);
    rooms.Update(Eye({1.9f, 1.5f, 1.5f}, -90), Surface);
    EXPECT_FALSE(rooms.Sees(Side)) << "the doorway is behind the eye";
}
