// The canvases reach the game's window: after the camera's picture, a world canvas in the camera's
// perspective (from its front only) and a screen canvas over everything, under SDL's offscreen driver.
#include "engine/host/application.h"
#include "engine/host/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_box.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
constexpr IVec2 Size{320, 180};

Vec3 Pixel(const RenderImage& image, int x, int y) {
    const size_t i = (size_t(y) * size_t(image.size.x) + size_t(x)) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

SceneObject& Board(World& world, const char* name, CanvasMode mode, const Color& color) {
    SceneObject& root = world.CreateObject(name);
    root.AddComponent<UiBox>().SetSizeDelta({100, 100});
    root.AddComponent<Canvas>().renderMode = mode;
    SceneObject& fill = world.CreateObject("Fill", &root);
    fill.AddComponent<UiBox>().Stretch();
    fill.AddComponent<Image>().SetColor(color);
    return root;
}
}  // namespace

TEST(GlCanvasInWindowTest, WorldAndScreenCanvasesAreDrawnAfterTheCamerasPicture) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ApplicationOptions options;
    options.window.size = Size;
    Application application(options);
    std::string failure;
    ASSERT_TRUE(application.Open(failure)) << failure;
    World world;
    Engine engine(world, &application, HostProfile::Desktop, false);
    ASSERT_TRUE(engine.Drawing().GetRenderer().Device().Draws());

    SceneObject& eye = world.CreateObject("Eye");
    Camera& camera = eye.AddComponent<Camera>();
    camera.clear = ViewClear::Color;
    camera.background = {0, 0, 1, 1};
    // A green board 0.5 m square, 2 m in front of the eye; a red strip over the screen's left fifth.
    SceneObject& board = Board(world, "Board", CanvasMode::World, {0, 1, 0, 1});
    board.SetLocalPosition({0, 0, 2});
    board.SetLocalScale(Vec3(0.005f));
    SceneObject& strip = Board(world, "Strip", CanvasMode::ScreenOverlay, {1, 0, 0, 1});
    strip.GetComponent<UiBox>()->SetRegion({0, 0, 1, 1});
    strip.Find("Fill")->GetComponent<UiBox>()->SetRegion({0, 0, 0.2f, 1});
    world.RunFrame();

    const RenderImage image = engine.Drawing().GetRenderer().ReadFrame();
    ASSERT_EQ(image.size, Size);
    const Vec3 centre = Pixel(image, Size.x / 2, Size.y / 2);
    const Vec3 beside = Pixel(image, Size.x * 3 / 4, Size.y / 2);
    const Vec3 left = Pixel(image, 10, Size.y / 2);
    EXPECT_GT(centre.y, 200) << "the world board where the camera looks";
    EXPECT_LT(centre.x + centre.z, 60);
    EXPECT_GT(beside.z, 150) << "the camera's clear colour beside the board";
    EXPECT_LT(beside.y, 60);
    EXPECT_GT(left.x, 200) << "the screen canvas over the picture";
    EXPECT_LT(left.y + left.z, 60);

    // Turned to face away, the board shows its back, which is not drawn: its text would read mirrored.
    board.SetLocalRotation(Math::Euler(0, 180, 0));
    world.RunFrame();
    const Vec3 behind = Pixel(engine.Drawing().GetRenderer().ReadFrame(), Size.x / 2, Size.y / 2);
    EXPECT_GT(behind.z, 150) << "the clear colour where the board's back is";
    EXPECT_LT(behind.y, 60);
}
