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

TEST_F(GlRenderTest, EachLevelLightsAsManyLampsAsItAllowsAndNoMore) {
    // Eight small lamps low over the snow in an arc from left to right in front of the crates, each a
    // little further away than the last, each with its own patch.
    scene.lights.resize(1);
    const RenderImage dark = Draw("");
    std::vector<Vec3> patches;
    for (int i = 0; i < 8; ++i) {
        const float angle = (-40.0f + 11.4f * static_cast<float>(i)) * Math::DegToRad,
                    distance = 3.0f + 0.3f * static_cast<float>(i);
        patches.push_back(Vec3(std::sin(angle), 0, std::cos(angle)) * distance);
        scene.lights.push_back(
            {LightType::Point, patches.back() + Vec3(0, 0.35f, 0), {0, -1, 0}, {1, 0.7f, 0.4f, 1}, 3, 0.7f});
    }
    const auto lit = [&](const RenderImage& image) {
        int count = 0;
        for (const Vec3& patch : patches)
            count += Luma(At(image, scene.camera, patch)) > Luma(At(dark, scene.camera, patch)) + 20;
        return count;
    };
    // The levels in an order that goes down as well as up: programs built for one limit must not serve another.
    for (const char* name : {"Mid", "Potato", "Low", "Mid"}) {
        const QualityLevel& level = QualityLevel::Levels().at(static_cast<size_t>(QualityLevel::IndexOf(name)));
        renderer->SetQuality(level);
        EXPECT_EQ(lit(Draw(std::string("lamps_") + name)), level.maxLights) << name;
    }
}

TEST_F(GlRenderTest, TheLampsRankedFirstTakeTheSlotsOverFarLampsOfWiderReach) {
    // Four small lamps over the snow in front of the camera, ranked first, and after them two strong
    // floodlights far behind the crates, whose reach (22 m, as the yard's) ends nearer the eye than any
    // small lamp's does. They face the sky, so they light nothing in the picture: every slot they take
    // leaves a patch dark.
    renderer->SetQuality(QualityLevel::Levels().at(static_cast<size_t>(QualityLevel::IndexOf("Potato"))));
    ASSERT_EQ(renderer->Quality().maxLights, 4);
    scene.lights.resize(1);
    const RenderImage dark = Draw("");
    std::vector<Vec3> patches;
    for (int i = 0; i < 4; ++i) {
        patches.push_back({-2.4f + 1.6f * static_cast<float>(i), 0, 3.5f});
        scene.lights.push_back(
            {LightType::Point, patches.back() + Vec3(0, 0.35f, 0), {0, -1, 0}, {1, 0.7f, 0.4f, 1}, 3, 0.7f});
    }
    for (const float x : {-8.0f, 8.0f})
        scene.lights.push_back({LightType::Spot, {x, 6, 20}, {0, 1, 0}, {0.7f, 0.8f, 1, 1}, 8, 22, 30});
    const RenderImage image = Draw("ranked_lamps");
    for (const Vec3& patch : patches)
        EXPECT_GT(Luma(At(image, scene.camera, patch)), Luma(At(dark, scene.camera, patch)) + 20)
            << "the lamp over (" << patch.x << ", " << patch.z << ") lights its patch";
}

TEST_F(GlRenderTest, ALampThatReachesNothingDrawnChangesNoPixelWhateverSlotItTakes) {
    // One small lamp over the snow before the crates, and one high above the yard whose reach ends far
    // over everything drawn. Each draw adds only the lamps that reach it, from whichever slots they are in.
    renderer->SetQuality(QualityLevel::Levels().at(static_cast<size_t>(QualityLevel::IndexOf("Potato"))));
    scene.lights.resize(1);
    const RenderImage dark = Draw("");
    const Vec3 patch{0.5f, 0, 3.5f};
    const LightData near{LightType::Point, patch + Vec3(0, 0.35f, 0), {0, -1, 0}, {1, 0.7f, 0.4f, 1}, 3, 0.7f};
    const LightData high{LightType::Point, {0, 60, 10}, {0, -1, 0}, {0.7f, 0.8f, 1, 1}, 8, 5};
    scene.lights.push_back(near);
    const RenderImage alone = Draw("lamp_alone");
    ASSERT_GT(Luma(At(alone, scene.camera, patch)), Luma(At(dark, scene.camera, patch)) + 20) << "the lamp lights";
    scene.lights = {scene.lights.front(), high, near};
    const RenderImage second = Draw("lamp_second");
    EXPECT_TRUE(alone.rgba == second.rgba) << "the lamp in the second slot lights as it did in the first";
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

TEST_F(GlRenderTest, MatteSnowLitOnceACornerKeepsItsLampPoolAndTheCratesShadow) {
    // The snow as a field of metre cells, as the camp's yard is, first lit at every pixel, then as a matte
    // surface. The lowest level lights the matte one once a corner; the highest lights it as the other.
    constexpr int Cells = 24;
    std::vector<Vec3> positions, normals;
    std::vector<uint32_t> triangles;
    for (int z = 0; z <= Cells; ++z)
        for (int x = 0; x <= Cells; ++x) {
            positions.push_back({static_cast<float>(x - Cells / 2), 0, static_cast<float>(z)});
            normals.push_back(Math::Up);
        }
    for (uint32_t z = 0; z < Cells; ++z)
        for (uint32_t x = 0; x < Cells; ++x) {
            const uint32_t corner = z * (Cells + 1) + x, ahead = corner + Cells + 1;
            triangles.insert(triangles.end(), {corner, ahead, corner + 1, corner + 1, ahead, ahead + 1});
        }
    Mesh field("Snow field");
    field.SetPositions(std::move(positions));
    field.SetNormals(std::move(normals));
    field.SetTriangles(0, std::move(triangles));
    field.RecalculateBounds();
    const std::shared_ptr<Material> matte = Material::Create("Marvolk/LitMatte");
    matte->SetColor("_BaseColor", {0.78f, 0.81f, 0.88f, 1});
    matte->SetFloat("_Smoothness", 0.3f);
    const Material& perPixel = *scene.items[0].material;
    scene.items[0].mesh = &field;
    scene.items[0].world = Mat4(1);
    const auto level = [&](const char* name) {
        renderer->SetQuality(QualityLevel::Levels().at(static_cast<size_t>(QualityLevel::IndexOf(name))));
    };
    const Vec3 patch{0.5f, 0, 3.5f}, open{-2.6f, 0, 4.6f};
    const Vec3 sun = RenderTestScene::SunDirection();
    const Vec3 shadowed = Vec3(-1.6f, 0.9f, 6) + sun * (0.9f / -sun.y);
    scene.lights.resize(1);
    level("Potato");
    scene.items[0].material = matte.get();
    const RenderImage dark = Draw("");
    // A lamp whose pool spans a few cells, as the yard's lamps do.
    scene.lights.push_back({LightType::Point, patch + Vec3(0, 1.2f, 0), {0, -1, 0}, {1, 0.7f, 0.4f, 1}, 2, 4});
    // The levels go down and up again: programs built for one must not serve the other.
    for (const char* name : {"Potato", "Mid", "Potato"}) {
        level(name);
        scene.items[0].material = &perPixel;
        const RenderImage lit = Draw(std::string("field_lit_") + name);
        scene.items[0].material = matte.get();
        const RenderImage corner = Draw(std::string("field_matte_") + name);
        int largest = 0;  // The largest difference of a colour channel between the two pictures.
        for (size_t i = 0; i < lit.rgba.size(); ++i)
            largest = std::max(largest, std::abs(lit.rgba[i] - corner.rgba[i]));
        if (!renderer->Quality().matteByCorner) {
            // The two shaders' sums may round apart in the last bit.
            EXPECT_LE(largest, 1) << name << ": lit at every pixel, the matte snow is the same";
            continue;
        }
        EXPECT_GT(largest, 1) << name << ": the matte snow is lit once a corner";
        for (const Vec3& point : {patch, open, shadowed})
            EXPECT_NEAR(Luma(At(corner, scene.camera, point)), Luma(At(lit, scene.camera, point)), 6)
                << name << ": the snow at (" << point.x << ", " << point.z << ") reads as it does lit at every pixel";
        EXPECT_GT(Luma(At(corner, scene.camera, patch)), Luma(At(dark, scene.camera, patch)) + 20)
            << "the lamp's pool shows";
        EXPECT_LT(Luma(At(corner, scene.camera, shadowed)), Luma(At(corner, scene.camera, open)) * 0.85f)
            << "the crates still shade the snow";
    }
}
