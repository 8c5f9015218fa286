// The potato close up, drawn with the OpenGL ES back end under SDL's offscreen driver: uncut, carved
// without a visible change, half peeled and clean. Set MARVOLK_SCREENSHOTS to a folder to keep the shots.
#include "carving/potato_materials.h"
#include "carving/voxel_potato.h"
#include "carving_fixture.h"
#include "engine/core/time.h"
#include "engine/host/window.h"
#include "engine/render/gl_render_device.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>

namespace {

// Draws a potato with the real renderer, reads the frame back and compares colours, so that the
// look is checked along with the geometry. SetUp opens a window and builds the lights, camera and
// materials; a test then adds a potato, cuts it and calls Draw, which runs a world frame before
// drawing. ColourAt and PatchColourAt find the pixel of a surface point by casting a ray from the
// same camera. The limits are ratios or wide margins rather than exact colours.
constexpr IVec2 Size{640, 480};

class GlPotatoLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the window is opened, because SDL picks its video driver when video
        // starts. The last argument lets it replace a value already set.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string failure;
        window = Window::Open({"potato", Size}, failure);
        ASSERT_NE(window, nullptr) << failure;
        renderer = std::make_unique<Renderer>(std::make_unique<GlRenderDevice>());
        RenderEnvironment& air = renderer->Environment();
        air.ambientSky = {0.34f, 0.36f, 0.42f, 1};
        air.ambientEquator = {0.30f, 0.27f, 0.24f, 1};
        // With no fog and no sky the background is one flat colour, and the potato's colour
        // depends on the lights and its material.
        air.fogDensity = 0;
        air.drawSky = false;
        air.clearColor = {0.16f, 0.12f, 0.09f, 1};
        lights.push_back(
            {LightType::Directional, {}, glm::normalize(Vec3(0.45f, -0.7f, 0.55f)), {1, 0.8f, 0.62f, 1}, 1.7f});
        lights.push_back({LightType::Point, {-0.25f, 0.3f, -0.2f}, {0, -1, 0}, {1.0f, 0.7f, 0.45f, 1}, 0.8f, 1.5f});
        camera.position = {0, 0.07f, -0.16f};
        // The pitch points the camera at the origin, where the potato sits: from 0.07 up and 0.16
        // back, atan(0.07 / 0.16) is about 23.6 degrees.
        camera.rotation = Math::Euler(24, 0);
        camera.fieldOfView = 40;
        camera.nearPlane = 0.01f;
        bench = Material::Create("Marvolk/Lit", "Bench");
        bench->SetColor("_BaseColor", {0.42f, 0.3f, 0.2f, 1});
        skin = Material::Create(std::string(PotatoMaterials::ShaderName), "Potato skin");
        skin->SetTexture("_SkinAlbedo", Texture::Load("textures/potatoes/potato_skin_albedo.png"));
        skin->SetTexture("_SkinNormal", Texture::Load("textures/potatoes/potato_skin_normal.png", false));
        // Must stay equal to the thickness AddPotato gives the body, or the picture and the peeled
        // share would disagree on where the skin ends.
        skin->SetFloat("_SkinThickness", 0.002f);
        Time::Reset();
    }
    // Both caches are static and would otherwise carry over into the next test. GoogleTest calls
    // this even when SetUp failed, so it must not rely on the window or the renderer.
    void TearDown() override {
        VoxelPotato::DisposeCache();
        PotatoMaterials::Clear();
    }

    // The renderer component is added first, so it is already there when the potato initialises.
    // The object belongs to the fixture's world, hence the plain reference.
    VoxelPotato& AddPotato() {
        SceneObject& object = world.CreateObject("Potato");
        object.AddComponent<MeshRenderer>();
        VoxelPotato& potato = object.AddComponent<VoxelPotato>();
        potato.Initialize(model, 0.002f, nullptr, skin);
        return potato;
    }

    /// Passes until `share` of the skin is gone: over the side the camera sees, or all round.
    static void Peel(VoxelPotato& potato, float share, bool seenSide, int seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> unit(-1, 1);
        // The limit of 4000 passes ends the loop if the share is never reached; the caller then
        // goes on with what was peeled.
        for (int i = 0; i < 4000 && potato.PeeledFraction() < share; ++i) {
            const Vec3 all(unit(random), unit(random), unit(random));
            // For the seen side z lies between -1.5 and -0.5, always towards the camera, and y
            // between -0.4 and 1.2, so most passes come from above. For all round, the small
            // offset keeps a draw of exactly zero from leaving no direction.
            const Vec3 from =
                Carve::Scaled(seenSide ? Vec3(1.3f * all.x, 0.4f + 0.8f * all.y, -1 + 0.5f * all.z) : all + 1e-3f);
            const float halfWidth = seenSide ? 0.006f : 0.01f;
            BrushOp op = CarvingFixture::Stroke(potato.Body(), from * 0.2f, Vec3(unit(random), unit(random), 0.2f),
                                                0.02f, halfWidth, 0.003f);
            // A pass presses 3 mm, enough to go through the 2 mm skin, and passes overlap. The
            // limit keeps repeated ones from digging deeper than 4.5 mm below the uncut surface.
            op.MaxDepthBelowOriginal = 0.0045f;
            potato.ApplyBrush(op);
        }
    }

    RenderImage Draw(const VoxelPotato& potato, const std::string& shot) {
        // Runs before the draw items are collected, so that cuts made since the last shot are in
        // the picture.
        world.RunFrame();
        DrawList list;
        DrawItem board;
        board.mesh = box.get();
        board.material = bench.get();
        board.world = glm::translate(Mat4(1), Vec3(0, -0.05f, 0.05f)) * glm::scale(Mat4(1), Vec3(0.6f, 0.02f, 0.5f));
        list.Add(board);
        // Besides the bench only this potato is collected, whatever else the world holds.
        potato.GetComponent<MeshRenderer>()->Collect(list);
        renderer->BeginFrame(window->DrawableSize());
        renderer->DrawView(camera, list, lights);
        renderer->EndFrame();
        RenderImage image = renderer->ReadFrame();
        if (const char* folder = std::getenv("MARVOLK_SCREENSHOTS"))
            Screenshot::WritePng(std::string(folder) + "/" + shot + ".png", image);
        return image;
    }

    /// The colour 0 … 255 at the surface point the ray from the camera through `local` meets.
    Vec3 ColourAt(const RenderImage& image, VoxelPotato& potato, const Vec3& local) {
        BladeSurfaceHit hit;
        const Vec3 target = potato.Owner().TransformPoint(local);
        // A miss gives -1, which no real colour can be, so callers test for a value of at least 0.
        // The ray is cast anew from the camera: if something of the potato lies in front of
        // `local`, the colour is that of the nearer point.
        if (!potato.Raycast(Ray{camera.position, glm::normalize(target - camera.position)}, 1, hit)) return Vec3(-1);
        const Vec3 pixel = camera.WorldToScreenPoint(hit.Point, image.size);
        // Four bytes per pixel, row after row. At a width of 640, pixel (320, 240) starts at (240
        // × 640 + 320) × 4 = 615680.
        const size_t index = (size_t(pixel.y) * size_t(image.size.x) + size_t(pixel.x)) * 4;
        return {image.rgba[index], image.rgba[index + 1], image.rgba[index + 2]};
    }

    /// The mean colour 0 … 255 of the 7 × 7 pixels around the surface point the ray from the camera
    /// through `local` meets: enough to average out the skin's specks.
    Vec3 PatchColourAt(const RenderImage& image, VoxelPotato& potato, const Vec3& local) {
        BladeSurfaceHit hit;
        const Vec3 target = potato.Owner().TransformPoint(local);
        if (!potato.Raycast(Ray{camera.position, glm::normalize(target - camera.position)}, 1, hit)) return Vec3(-1);
        const Vec3 pixel = camera.WorldToScreenPoint(hit.Point, image.size);
        Vec3 sum(0);
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const size_t index = (size_t(int(pixel.y) + dy) * size_t(image.size.x) + size_t(int(pixel.x) + dx)) * 4;
                sum += Vec3(image.rgba[index], image.rgba[index + 1], image.rgba[index + 2]);
            }
        return sum / 49.0f;
    }

    // Averages over all four channels, alpha included. Where alpha is equal, a difference of 2 in
    // red, green and blue comes out as 1.5. Both images must have the same size.
    static float MeanDifference(const RenderImage& a, const RenderImage& b) {
        double sum = 0;
        for (size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
        return float(sum / double(a.rgba.size()));
    }

    // Declared before the renderer and so destroyed after it, as members go in reverse order.
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::vector<LightData> lights;
    CameraView camera;
    World world;
    AssetRef<Mesh> model = CarvingFixture::ModelAsset();
    std::shared_ptr<Mesh> box = MeshShapes::BevelledBox(Vec3(1), 0.02f);
    std::shared_ptr<Material> bench, skin;
};

TEST_F(GlPotatoLookTest, FirstCutSwapsTheModelWithoutAVisiblePop) {
    VoxelPotato& potato = AddPotato();
    const RenderImage uncut = Draw(potato, "potato_uncut");
    // A nick on the far side, out of the camera's sight: only the swap of model for carved mesh shows.
    ASSERT_TRUE(potato.ApplyBrush(
        CarvingFixture::Stroke(potato.Body(), Vec3(0, -0.05f, 0.2f), Vec3(1, 0, 0), 0.005f, 0.003f, 0.001f)));
    const RenderImage carved = Draw(potato, "potato_carved_unseen_cut");
    // Had the swap not happened, the two pictures would match for the wrong reason.
    ASSERT_TRUE(potato.ShowsCarvedSurface());
    EXPECT_LT(MeanDifference(uncut, carved), 1.5f);
}

TEST_F(GlPotatoLookTest, CutFleshIsPaleAndTheSkinEarthy) {
    VoxelPotato& half = AddPotato();
    Peel(half, 0.15f, true, 3);
    const RenderImage image = Draw(half, "potato_half_peeled");
    Vec3 skinColour(-1), fleshColour(-1);
    for (float x = -0.03f; x <= 0.03f; x += 0.002f)
        for (float y = -0.02f; y <= 0.04f; y += 0.002f) {
            BladeSurfaceHit hit;
            if (!half.RaycastLocal(Ray{Vec3(x, y, -0.2f), Vec3(0, 0, 1)}, 1, hit)) continue;
            const float depth = half.OriginalDepthAt(hit.Point);
            Vec3& sample = depth > 0.003f ? fleshColour : skinColour;
            // Deeper than 3 mm is surely flesh and less than 0.5 mm surely skin; a depth between,
            // such as 1.2 mm, is passed over because it lies near the 2 mm border. The first good
            // sample of each kind is kept, and a miss of -1 leaves the place open for the next
            // ray.
            if (sample.x < 0 && (depth > 0.003f || depth < 0.0005f)) sample = ColourAt(image, half, hit.Point);
        }
    ASSERT_GE(fleshColour.x, 0) << "no cut in sight";
    ASSERT_GE(skinColour.x, 0) << "no skin in sight";
    EXPECT_GT(fleshColour.x + fleshColour.y + fleshColour.z, 1.3f * (skinColour.x + skinColour.y + skinColour.z));
    EXPECT_GT(skinColour.x, skinColour.z * 1.3f) << "brown skin";
    EXPECT_GT(fleshColour.y, fleshColour.z) << "cream flesh";

    VoxelPotato& clean = AddPotato();
    half.Owner().SetActive(false);
    Peel(clean, 0.97f, false, 4);
    // Drawn for the screenshot folder; no colour is checked here.
    Draw(clean, "potato_clean");
}

TEST_F(GlPotatoLookTest, AShaveLooksLikeSkinForAsLongAsThePeeledShareCountsIt) {
    // An even shave over the face in sight, to a depth below the uncut surface. The peeled share counts
    // the whole skin layer as skin, so a shave that leaves any of it must still look like skin, however
    // thin; only a shave through the whole layer may look like clean flesh.
    const Vec3 front(0, 0.005f, -0.2f);
    // Takes a new potato for each depth, so that no shave starts from an earlier one. The checks
    // inside are EXPECT, as ASSERT cannot be used where a value is returned.
    const auto shaved = [&](float depth, const std::string& shot) {
        for (const auto& other : world.ActiveScene().Roots()) other->SetActive(false);
        VoxelPotato& potato = AddPotato();
        // Pressed 8 mm deep, more than any depth tried here, so that the limit set next decides
        // the depth and the floor of the shave is even.
        BrushOp op = CarvingFixture::Stroke(potato.Body(), front, Vec3(1, 0, 0), 0.02f, 0.012f, 0.008f);
        op.MaxDepthBelowOriginal = depth;
        // At depth 0 the brush is never applied, which gives the uncut colour to compare with.
        EXPECT_TRUE(depth == 0 || potato.ApplyBrush(op));
        BladeSurfaceHit hit;
        EXPECT_TRUE(potato.RaycastLocal(Ray{front, Carve::Scaled(-front)}, 1, hit));
        // The tolerance fits the depths tried: 1.85 mm with an error of 0.15 mm still does not go
        // beyond the 2 mm skin.
        EXPECT_NEAR(potato.OriginalDepthAt(hit.Point), depth, 0.00015f) << "an even shave at the point looked at";
        return PatchColourAt(Draw(potato, shot), potato, hit.Point);
    };
    const Vec3 skinColour = shaved(0, "potato_shave_none"), fleshColour = shaved(0.0035f, "potato_shave_through");
    ASSERT_GE(skinColour.x, 0);
    ASSERT_GE(fleshColour.x, 0);
    // Also keeps the divisor in skinShare well away from zero.
    ASSERT_GT(glm::length(fleshColour - skinColour), 60) << "skin and flesh far apart to tell";
    // How far a colour lies from clean flesh towards uncut skin: 0 flesh, 1 skin.
    const auto skinShare = [&](const Vec3& c) {
        // Projects the colour onto the line from flesh to skin. With flesh at 200 and skin at 100
        // in each channel, a colour of 150 in each gives 0.5.
        return glm::dot(c - fleshColour, skinColour - fleshColour) /
               glm::dot(skinColour - fleshColour, skinColour - fleshColour);
    };
    for (const float depth : {0.0005f, 0.0014f, 0.0017f, 0.00185f, 0.0022f, 0.0028f}) {
        const float share = skinShare(shaved(depth, "potato_shave_" + std::to_string(int(depth * 1e5f))));
        // The skin is 2 mm thick: the peeled share counts what lies above that as skin.
        const bool countedAsSkin = depth < 0.002f;
        // The two limits leave a gap on purpose: a share of 0.25 fails on either side, so the look
        // has to change clearly between 1.85 and 2.2 mm.
        EXPECT_TRUE(countedAsSkin ? share > 0.35f : share < 0.2f)
            << depth << " m below the uncut surface looks " << share << " skin";
    }
}

TEST_F(GlPotatoLookTest, FrostPalesCharDarkensAndTheRimLightsTheSilhouette) {
    VoxelPotato& potato = AddPotato();
    // Values set here stay for all later draws, so each effect is put back to 0 before the next is
    // turned on.
    PropertyBlock& properties = potato.GetComponent<MeshRenderer>()->Properties();
    // Both points lie inside the potato; the colour is taken where the camera's ray towards them
    // first meets the surface. The potato is about 10 cm long, so x = 4.5 cm is close to its
    // outline.
    const Vec3 centre(0, 0.01f, 0), edge(0.045f, 0.01f, 0);
    const RenderImage plain = Draw(potato, "potato_plain");
    const Vec3 plainCentre = ColourAt(plain, potato, centre), plainEdge = ColourAt(plain, potato, edge);
    ASSERT_GE(plainCentre.x, 0);
    ASSERT_GE(plainEdge.x, 0);

    properties.SetFloat("_Frost", 1);
    const Vec3 frosted = ColourAt(Draw(potato, "potato_frosted"), potato, centre);
    EXPECT_GT(frosted.x + frosted.y + frosted.z, 1.3f * (plainCentre.x + plainCentre.y + plainCentre.z));
    // Compares blue to red instead of blue alone, since frost brightens all channels.
    EXPECT_GT(frosted.z / frosted.x, plainCentre.z / plainCentre.x) << "rime is bluer than skin";

    properties.SetFloat("_Frost", 0);
    properties.SetFloat("_Char", 1);
    const Vec3 charred = ColourAt(Draw(potato, "potato_charred"), potato, centre);
    EXPECT_LT(charred.x + charred.y + charred.z, 0.5f * (plainCentre.x + plainCentre.y + plainCentre.z));

    properties.SetFloat("_Char", 0);
    properties.SetFloat("_RimStrength", 1.5f);
    const RenderImage rim = Draw(potato, "potato_rim");
    const Vec3 rimCentre = ColourAt(rim, potato, centre), rimEdge = ColourAt(rim, potato, edge);
    const auto sum = [](const Vec3& c) { return c.x + c.y + c.z; };
    EXPECT_GT(sum(rimEdge) - sum(plainEdge), 20) << "the silhouette brightens";
    // The sum can reach 765, so this bound catches a rim that burns out to white.
    EXPECT_LT(sum(rimEdge) - sum(plainEdge), 600);
    // If the edge gains 100, the centre may gain less than 50.
    EXPECT_LT(sum(rimCentre) - sum(plainCentre), 0.5f * (sum(rimEdge) - sum(plainEdge))) << "more at the edge";
}

}  // namespace
