// The committed pile drawn with the OpenGL ES back end from the three places a player sees it from.
#include "potatoes/pile/pile_test_scene.h"
#include "support/gl_view_fixture.h"

#include <cmath>

namespace {
class GlPileDrawingTest : public GlViewTest {
protected:
    GlPileDrawingTest() : GlViewTest({1280, 720}) {}

    RenderImage Draw(const PileTestScene::View& view, bool withPile, int& drawn) {
        DrawList list;
        drawn = scene.Fill(view.camera, window->DrawableSize(), list);
        if (!withPile) scene.yard.Fill(list);
        return Render(view.camera, list, scene.yard.lights, withPile ? "pile_" + view.name : "");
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

    PileTestScene scene;
};
}  // namespace

TEST_F(GlPileDrawingTest, PotatoesCoverTheMoundFromTheDoorTheFootAndTheTop) {
    for (const PileTestScene::View& view : scene.views) {
        int drawn = 0;
        const RenderImage bare = Draw(view, false, drawn), pile = Draw(view, true, drawn);
        ASSERT_EQ(pile.size, Size());
        EXPECT_GT(drawn, 1000) << view.name;
        // Each view looks at the pile: potatoes cover the mound there.
        EXPECT_GT(Covered(bare, pile, Size() / 2), 0.6f) << view.name;
    }
}
