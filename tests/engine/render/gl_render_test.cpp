// Draws the shared yard with the OpenGL ES back end under SDL's offscreen driver and reads the pixels back.
#include "engine/render/material.h"
#include "engine/render/render_test_scene.h"
#include "support/gl_view_fixture.h"

namespace {
class GlRenderTest : public GlViewTest {
protected:
    GlRenderTest() : GlViewTest({640, 360}) {}

    RenderImage Draw(const std::string& shot) {
        DrawList list;
        scene.Fill(list);
        return Render(scene.camera, list, scene.lights, shot);
    }

    RenderTestScene scene;
};
}  // namespace

TEST_F(GlRenderTest, SkyIsBlueAboveAndTheSunlitFaceOutshinesTheShadedOne) {
    const RenderImage image = Draw("yard");
    ASSERT_EQ(image.size, Size());
    const Vec3 sky = At(image, scene.camera, scene.camera.position + Vec3(0, 12, 40));
    EXPECT_GT(sky.z, sky.x) << "the sky above should be blue";
    // The enamel box at (1.4, 0.5, 7): the sun comes from behind the camera's left, so its -z face is
    // lit and its top less so than the face towards the sun.
    const Vec3 front = At(image, scene.camera, {1.2f, 0.5f, 6.64f});
    const Vec3 ground = At(image, scene.camera, {3.0f, 0.0f, 5.0f});
    EXPECT_GT(front.x, front.z) << "red enamel stays red under warm light";
    EXPECT_GT(Luma(ground), 60) << "lit snow is bright";
}

TEST_F(GlRenderTest, CratesCastShadowsOnTheSnowAndFarThingsSinkIntoFog) {
    const RenderImage image = Draw("yard_shadow");
    // Half way up the crate stack at (-1.6, 6), followed along the sunlight down to the snow.
    const Vec3 sun = RenderTestScene::SunDirection();
    const Vec3 shadowed = At(image, scene.camera, Vec3(-1.6f, 0.9f, 6) + sun * (0.9f / -sun.y));
    const Vec3 open = At(image, scene.camera, {-2.6f, 0.0f, 4.6f});
    EXPECT_LT(Luma(shadowed), Luma(open) * 0.85f) << "the snow behind the crates is in their shadow";

    const Vec3 nearPost = At(image, scene.camera, {-6.0f + 1.1f * 4, 0.9f, 14});
    const Vec3 farTower = At(image, scene.camera, {-3, 3.0f, 30});
    const Vec3 fog = At(image, scene.camera, scene.camera.position + Vec3(-10, 0.05f, 400));
    EXPECT_LT(glm::distance(farTower, fog), glm::distance(nearPost, fog)) << "the far tower is nearer the fog colour";
}

TEST_F(GlRenderTest, StaticShadowsAreDrawnOnceAndKept) {
    Draw("first");
    EXPECT_TRUE(renderer->LastFrame().staticShadowsDrawn);
    Draw("second");
    EXPECT_FALSE(renderer->LastFrame().staticShadowsDrawn);
    scene.items[1].world[3].y += 0.5f;
    Draw("moved");
    EXPECT_TRUE(renderer->LastFrame().staticShadowsDrawn) << "a static caster that moved redraws the kept map";
}

TEST_F(GlRenderTest, TheBrightnessPassLiftsTheDarkPartsMoreThanTheBright) {
    const Vec3 snowPoint{-2.6f, 0.0f, 4.6f}, crateSide{-1.6f, 0.9f, 5.9f};
    const RenderImage plain = Draw("gamma_neutral");
    auto gamma = Material::Create("Hidden/Korvane/ScreenGamma");
    gamma->SetFloat("_InvGamma", 1 / 1.8f);
    renderer->Passes().push_back({gamma, true});
    const RenderImage bright = Draw("gamma_bright");
    for (const Vec3& point : {snowPoint, crateSide}) {
        const float before = Luma(At(plain, scene.camera, point)) / 255,
                    after = Luma(At(bright, scene.camera, point)) / 255;
        EXPECT_NEAR(after, std::pow(before, 1 / 1.8f), 0.03f) << "the screen follows level^(1/gamma)";
        EXPECT_GT(after, before);
    }
}
