// The committed pile drawn with the OpenGL ES back end from the three places a player sees it from.
#include "engine/host/window.h"
#include "engine/render/gl_render_device.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "potatoes/pile/pile_test_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {
class GlPileDrawingTest : public ::testing::Test {
protected:
    static constexpr IVec2 Size{1280, 720};

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string failure;
        window = Window::Open({"test", Size}, failure);
        ASSERT_NE(window, nullptr) << failure;
        renderer = std::make_unique<Renderer>(std::make_unique<GlRenderDevice>());
        renderer->SetQuality(QualityLevel::Levels().front());
        RenderTestScene::Dusk(renderer->Environment());
    }

    RenderImage Draw(const PileTestScene::View& view, bool withPile, int& drawn) {
        DrawList list;
        drawn = scene.Fill(view.camera, window->DrawableSize(), list);
        if (!withPile) scene.yard.Fill(list);
        renderer->BeginFrame(window->DrawableSize());
        renderer->DrawView(view.camera, list, scene.yard.lights);
        renderer->EndFrame();
        RenderImage image = renderer->ReadFrame();
        if (const char* folder = std::getenv("MARVOLK_SCREENSHOTS"); folder && withPile)
            Screenshot::WritePng(std::string(folder) + "/pile_" + view.name + ".png", image);
        return image;
    }

    /// The share of pixels in a square around a point that the pile changed.
    static float Covered(const RenderImage& bare, const RenderImage& pile, IVec2 at, int half = 40) {
        int changed = 0;
        for (int y = at.y - half; y <= at.y + half; ++y)
            for (int x = at.x - half; x <= at.x + half; ++x) {
                const size_t i =
                    (static_cast<size_t>(y) * static_cast<size_t>(bare.size.x) + static_cast<size_t>(x)) * 4;
                int difference = 0;
                for (size_t c = 0; c < 3; ++c) difference += std::abs(int(bare.rgba[i + c]) - int(pile.rgba[i + c]));
                changed += difference > 24;
            }
        return static_cast<float>(changed) / static_cast<float>((2 * half + 1) * (2 * half + 1));
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    PileTestScene scene;
};
}  // namespace

TEST_F(GlPileDrawingTest, PotatoesCoverTheMoundFromTheDoorTheFootAndTheTop) {
    for (const PileTestScene::View& view : scene.views) {
        int drawn = 0;
        const RenderImage bare = Draw(view, false, drawn), pile = Draw(view, true, drawn);
        ASSERT_EQ(pile.size, Size);
        EXPECT_GT(drawn, 1000) << view.name;
        // Each view looks at the pile: potatoes cover the mound there.
        EXPECT_GT(Covered(bare, pile, Size / 2), 0.6f) << view.name;
    }
}
