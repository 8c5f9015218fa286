// The camp's potato as its template makes it, drawn with the OpenGL ES back end: a free potato's rim
// lights its silhouette, and a cut potato keeps its pale flesh when the rim is set again. Set
// MARVOLK_SCREENSHOTS to a folder to keep the shots.
#include "app/game.h"
#include "carving/carving_fixture.h"
#include "carving/potato_materials.h"
#include "carving/voxel_potato.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "potatoes/peeling/potato_instance.h"
#include "support/gl_view_fixture.h"

namespace {

// Each picture is taken of the same potato from one fixed camera under one light, so a difference
// between two shots comes from the material or the cut. The tests compare brightness and mean
// difference instead of stored reference images.
class GlPotatoRimTest : public GlViewTest {
protected:
    GlPotatoRimTest() : GlViewTest({480, 360}) {
        Time::Reset();
        Game::RegisterOnce();
        std::string error;
        Layers::Load(error);
        // The potato stands at the origin. From 0.07 up and 0.16 back the angle down to it is
        // atan(0.07 / 0.16), about 24 degrees, which is the pitch set here; at some 17 cm away it
        // lies well beyond the 1 cm near plane.
        camera.position = {0, 0.07f, -0.16f};
        camera.rotation = Math::Euler(24, 0);
        camera.fieldOfView = 40;
        camera.nearPlane = 0.01f;
        lights.push_back(
            {LightType::Directional, {}, glm::normalize(Vec3(0.45f, -0.7f, 0.55f)), {1, 0.8f, 0.62f, 1}, 1.7f});
    }
    // This body runs before the world member and the GlViewTest base are destroyed, so the static
    // caches are emptied while both still exist.
    ~GlPotatoRimTest() override {
        VoxelPotato::DisposeCache();
        PotatoMaterials::Clear();
    }

    // Returns null when the template fails to load or its object has no PotatoInstance, so the
    // caller has to check. EXPECT is used because ASSERT cannot return from a function with a
    // result.
    PotatoInstance* MakePotato() {
        std::string error;
        const AssetRef<Template> made = Templates::Load("potatoes/potato", error);
        EXPECT_TRUE(made) << error;
        if (!made) return nullptr;
        SceneObject* object = Templates::Instantiate(*made, Vec3(0), Quat(1, 0, 0, 0));
        return object ? object->GetComponent<PotatoInstance>() : nullptr;
    }

    /// One frame with the potato, or without any (null).
    RenderImage Draw(const PotatoInstance* potato, const std::string& shot) {
        // The world runs one frame first, so a change made just before is taken up. With null the
        // potato stays in the world but is left out of the list, which gives the bare background.
        world.RunFrame();
        DrawList list;
        if (potato) potato->GetComponent<MeshRenderer>()->Collect(list);
        return Render(camera, list, lights, shot);
    }

    /// The summed brightness, 0 … 255 a channel, of the pixels a potato covers in either picture.
    static float Lit(const RenderImage& image, const RenderImage& background, const RenderImage& other) {
        double sum = 0;
        for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
            const auto differs = [&](const RenderImage& picture) {
                return picture.rgba[i] != background.rgba[i] || picture.rgba[i + 1] != background.rgba[i + 1];
            };
            // A pixel counts if either picture differs from the background there. Swapping image
            // and other therefore sums over the same pixels, and the two results can be compared
            // directly.
            if (differs(image) || differs(other)) sum += image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2];
        }
        return float(sum);
    }

    // The mean runs over every byte, background and alpha included, so a small change is diluted:
    // at 480 by 360 there are 691,200 bytes, and a mean of 0.05 is a summed difference of 34,560.
    static float MeanDifference(const RenderImage& a, const RenderImage& b) {
        double sum = 0;
        for (size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
        return float(sum / double(a.rgba.size()));
    }

    World world;
    CameraView camera;
    std::vector<LightData> lights;
};

TEST_F(GlPotatoRimTest, AFreePotatoShowsItsRimAndACutOneKeepsItsFlesh) {
    PotatoInstance* potato = MakePotato();
    ASSERT_NE(potato, nullptr);
    // The reference is kept through the whole test, so the later check after the cut sees the
    // material that has replaced the rim.
    const MeshRenderer& drawn = *potato->GetComponent<MeshRenderer>();
    ASSERT_TRUE(potato->rimMaterial) << "the template names its rim";
    EXPECT_EQ(drawn.MaterialAt(0), potato->rimMaterial.Get()) << "a free potato shows its rim";
    EXPECT_GT(potato->rimMaterial->GetFloat("_RimStrength"), 0);

    // The rim shot has to come first, because the next call switches the rim off for the plain
    // one.
    const RenderImage rim = Draw(potato, "potato_template_rim");
    potato->SetRim(false);
    const RenderImage plain = Draw(potato, "potato_template_plain");
    const RenderImage background = Draw(nullptr, "");
    ASSERT_GT(MeanDifference(plain, background), 1) << "the potato is in sight";
    const float rimLight = Lit(rim, background, plain), plainLight = Lit(plain, background, rim);
    EXPECT_GT(rimLight, 1.08f * plainLight) << "the rim brightens the potato";
    const Vec3 centreRim = At(rim, camera, Vec3(0, 0.01f, -0.03f)), centre = At(plain, camera, Vec3(0, 0.01f, -0.03f));
    EXPECT_LT(Luma(centreRim) - Luma(centre), 12) << "facing the camera the rim adds little";

    // A cut on the side the camera sees, then the rim set again as when the potato is enabled anew.
    VoxelPotato& body = potato->EnsureCarveable();
    // The stroke must report that it changed the body; otherwise the shots below would compare two
    // uncut potatoes.
    ASSERT_TRUE(body.ApplyBrush(
        CarvingFixture::Stroke(body.Body(), Vec3(0, 0.05f, -0.2f), Vec3(1, 0, 0), 0.03f, 0.008f, 0.004f)));
    EXPECT_EQ(drawn.MaterialAt(0), body.ShownMaterials()[0].get()) << "a carveable potato wears its carved skin";
    const RenderImage cut = Draw(potato, "potato_template_cut");
    ASSERT_TRUE(body.ShowsCarvedSurface());
    // The cut shot was taken just before, so switching the owner off and on is the only change
    // between the two pictures.
    potato->Owner().SetActive(false);
    potato->Owner().SetActive(true);
    const RenderImage cutWithRim = Draw(potato, "potato_template_cut_rim_set");
    EXPECT_LT(MeanDifference(cut, cutWithRim), 0.05f) << "setting the rim changes nothing on a cut potato";

    BladeSurfaceHit hit;
    const Vec3 from(0, 0.05f, -0.2f);
    // The ray starts at the point given to the stroke and aims at the potato's origin, about 0.21
    // away and so within the reach of 1. The depth check then makes sure that the sampled point
    // lies more than 3 mm under the old skin.
    ASSERT_TRUE(body.RaycastLocal(Ray{from, glm::normalize(-from)}, 1, hit));
    ASSERT_GT(body.OriginalDepthAt(hit.Point), 0.003f) << "the middle of the stroke is cut";
    // The hit is in the potato's local space, while At is given world points, as with the centre
    // samples above.
    const Vec3 middle = potato->Owner().TransformPoint(hit.Point);
    const Vec3 flesh = At(cutWithRim, camera, middle), skin = At(plain, camera, middle);
    EXPECT_GT(Luma(flesh), 1.3f * Luma(skin)) << "the cut shows pale flesh, not skin";
}

}  // namespace
