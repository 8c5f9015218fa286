// Canvases drawn with the OpenGL ES back end: world canvases inside the view, behind what stands in front
// of them, at every quality level's render scale and sampling; screen canvases over everything.
#include "engine/input/input_system.h"
#include "engine/render/render_test_scene.h"
#include "engine/render/screenshot.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_overlay.h"
#include "engine/ui/ui_screen.h"
#include "engine/ui/ui_system.h"
#include "support/gl_view_fixture.h"

#include <cstdlib>

namespace {
constexpr Color Green{0.1f, 0.8f, 0.2f, 1}, Blue{0.15f, 0.3f, 0.95f, 1}, Yellow{0.95f, 0.85f, 0.1f, 1};

class GlCanvasDrawingTest : public GlViewTest {
protected:
    GlCanvasDrawingTest() : GlViewTest({640, 360}) {}

    void SetUp() override {
        GlViewTest::SetUp();
        if (HasFatalFailure()) return;
        _screenBefore = UiScreen::Size();
        UiScreen::Set(Size(), 0, {0, 0, float(Size().x), float(Size().y)});
        overlay = std::make_unique<UiOverlay>(ui, renderer->Device());
        renderer->AddViewPass(*overlay);
        // An enamel box 5 m ahead at eye height, under the yard's sun and lamp.
        scene.items.clear();
        scene.Place(*scene.materials[3], {0, 1.7f, 5}, {1, 1, 0.4f});
        scene.camera.rotation = Math::Euler(0, 0);
    }

    void TearDown() override {
        if (renderer && overlay) renderer->RemoveViewPass(*overlay);
        UiScreen::Set(_screenBefore, 0, {0, 0, float(_screenBefore.x), float(_screenBefore.y)});
    }

    /// A plain board of one colour facing the camera, `metres` wide and high, centred on `position`.
    SceneObject& Board(const Vec3& position, Vec2 metres, const Color& color) {
        SceneObject& board = world.CreateObject("Board");
        board.SetPosition(position);
        board.SetLocalScale(Vec3(0.01f));
        board.AddComponent<UiBox>().SetSizeDelta(metres * 100.0f);
        board.AddComponent<Canvas>().renderMode = CanvasMode::World;
        board.AddComponent<Image>().SetColor(color);
        return board;
    }

    /// A square of one colour in the middle of the window.
    SceneObject& ScreenPatch(const Color& color) {
        SceneObject& root = world.CreateObject("Screen");
        root.AddComponent<UiBox>();
        root.AddComponent<Canvas>();
        SceneObject& patch = world.CreateObject("Patch", &root);
        UiBox& box = patch.AddComponent<UiBox>();
        box.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        box.SetSizeDelta({60, 60});
        patch.AddComponent<Image>().SetColor(color);
        return root;
    }

    /// One frame of the box seen by each of `views` in turn, then the screen canvases.
    RenderImage Draw(std::initializer_list<CameraView> views, const std::string& shot = {}) {
        DrawList list;
        scene.Fill(list);
        renderer->BeginFrame(Size());
        for (const CameraView& view : views) renderer->DrawView(view, list, scene.lights);
        renderer->EndFrame();
        overlay->DrawOverlay(*renderer, Size());
        RenderImage image = renderer->ReadFrame();
        if (const char* folder = std::getenv("MARVOLK_SCREENSHOTS"); folder && !shot.empty())
            Screenshot::WritePng(std::string(folder) + "/" + shot + ".png", image);
        return image;
    }

    /// Which of the colours above (or the box's red) a pixel shows, or '?'.
    static char Hue(const Vec3& c) {
        if (c.x > c.z + 60 && c.y > c.z + 60) return 'y';
        if (c.x > c.y + 40 && c.x > c.z + 40) return 'r';
        if (c.y > c.x + 40 && c.y > c.z + 40) return 'g';
        if (c.z > c.x + 40 && c.z > c.y + 20) return 'b';
        return '?';
    }

    RenderTestScene scene;
    World world;
    InputSystem input;
    UiSystem ui{input};
    std::unique_ptr<UiOverlay> overlay;

private:
    IVec2 _screenBefore{};
};
}  // namespace

TEST_F(GlCanvasDrawingTest, AWorldCanvasHidesBehindTheBoxAndShowsInFrontOfItAtEveryLevel) {
    // A wide board behind the box, its ends beside it, and a small one before the box's upper right.
    Board({0, 1.7f, 8}, {3, 1}, Green);
    Board({0.25f, 1.95f, 3}, {0.3f, 0.2f}, Blue);
    for (const QualityLevel& level : QualityLevel::Levels()) {
        renderer->SetQuality(level);
        const CameraView& eye = scene.camera;
        const RenderImage image = Draw({eye}, "canvas_depth_" + level.name);
        EXPECT_EQ(Hue(At(image, eye, {0, 1.7f, 8})), 'r') << level.name << ": the box hides the board behind it";
        for (float x : {-1.1f, 1.1f})
            EXPECT_EQ(Hue(At(image, eye, {x, 1.7f, 8})), 'g') << level.name << ": the board shows beside the box";
        EXPECT_EQ(Hue(At(image, eye, {0.25f, 1.95f, 3})), 'b') << level.name << ": the near board covers the box";
        EXPECT_EQ(Hue(At(image, eye, {0.25f, 1.7f, 4.8f})), 'r') << level.name << ": the box beside the near board";
    }
}

TEST_F(GlCanvasDrawingTest, EachViewDrawsTheWorldCanvasesThroughItsOwnCamera) {
    Board({0, 1.7f, 8}, {3, 1}, Green);
    CameraView ahead = scene.camera, behind = scene.camera;
    ahead.viewport = {0, 0, 0.5f, 1};
    // A second view that looks away, drawn last into the window's right half.
    behind.viewport = {0.5f, 0, 0.5f, 1};
    behind.rotation = Math::Euler(0, 180);
    behind.clear = ViewClear::Color;
    const RenderImage image = Draw({ahead, behind}, "canvas_two_views");
    EXPECT_EQ(Hue(At(image, ahead, {1.1f, 1.7f, 8})), 'g') << "the first view shows the board beside the box";
    EXPECT_EQ(Hue(At(image, ahead, {0, 1.7f, 8})), 'r');
    EXPECT_NE(Hue(At(image, behind, {0, 1.7f, -8})), 'g') << "the view that looks away shows no board";
}

TEST_F(GlCanvasDrawingTest, AScreenCanvasDrawsOverTheBoxAndTheWorldCanvases) {
    // A board before the box, larger than the square in the window's middle.
    Board({0, 1.7f, 3}, {1.2f, 0.8f}, Blue);
    ScreenPatch(Yellow);
    for (const QualityLevel& level : QualityLevel::Levels()) {
        renderer->SetQuality(level);
        const RenderImage image = Draw({scene.camera}, "canvas_screen_" + level.name);
        const size_t middle = (size_t(Size().y / 2) * size_t(Size().x) + size_t(Size().x / 2)) * 4;
        const Vec3 centre{image.rgba[middle], image.rgba[middle + 1], image.rgba[middle + 2]};
        EXPECT_EQ(Hue(centre), 'y') << level.name;
        EXPECT_EQ(Hue(At(image, scene.camera, {0.5f, 2.0f, 3})), 'b') << level.name << ": the board around it";
    }
}

TEST_F(GlCanvasDrawingTest, AWorldCanvasGoesAmongTheSeeThroughThingsByItsDistance) {
    scene.items.clear();
    Board({0, 1.7f, 6}, {3, 1}, Green);
    const Vec3 left{-0.8f, 1.7f, 6}, right{0.8f, 1.7f, 6};
    const RenderImage bare = Draw({scene.camera});
    // Panes of frosted glass: one before the board's left half, one behind its right half.
    auto& glass = *scene.Paint({0.9f, 0.9f, 0.95f, 0.6f}, 0.5f);
    glass.SetRenderQueue(RenderQueue::Transparent);
    scene.Place(glass, {-0.8f, 1.7f, 4}, {1, 1.5f, 0.05f});
    scene.Place(glass, {0.8f, 1.7f, 8}, {1, 1.5f, 0.05f});
    const RenderImage panes = Draw({scene.camera}, "canvas_glass");
    EXPECT_GT(glm::distance(At(panes, scene.camera, left), At(bare, scene.camera, left)), 30)
        << "the glass before the board frosts it";
    EXPECT_LT(glm::distance(At(panes, scene.camera, right), At(bare, scene.camera, right)), 4)
        << "the glass behind the board stays behind it";
}
