// The engine draws a scene file into its window through OpenGL ES, under SDL's offscreen driver: a
// camera, a sun, a lamp and the camp model make a sensible picture.
#include "engine/host/application.h"
#include "engine/host/engine.h"
#include "engine/render/camera.h"
#include "engine/render/scene_drawing_fixture.h"
#include "engine/render/screenshot.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

namespace {
// Runs the base fixture's world inside an offscreen Application and Engine. A test loads objects,
// runs frames, takes a Shot, and judges the pixels where given world points land in the picture.
class GlEngineDrawingTest : public SceneDrawingTest {
protected:
    void SetUp() override {
        // SDL picks its video driver when video starts, so the variable has to be set before Open.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ApplicationOptions options;
        options.window.size = Size;
        application = std::make_unique<Application>(options);
        std::string failure;
        // A failure here leaves SetUp at once. The test body is then skipped but TearDown still
        // runs, with engine still null.
        ASSERT_TRUE(application->Open(failure)) << failure;
        // The engine's sound reads its mixer from the content folder, which is the test's own here.
        std::ifstream mixer(MARVOLK_CONTENT_DIR "/audio/mixer.json");
        content.Write("audio/mixer.json", std::string(std::istreambuf_iterator<char>(mixer), {}));
        engine = std::make_unique<Engine>(world, application.get(), HostProfile::Desktop, false);
    }
    void TearDown() override {
        // The engine was given a raw pointer to the application, so it must be gone first.
        engine.reset();
        application.reset();
    }

    RenderImage Shot(const std::string& name) {
        // Reads back the frame drawn last, so frames have to run before this call. The picture
        // goes to disk when MARVOLK_SCREENSHOTS names a folder, and is returned either way.
        RenderImage image = engine->Drawing().GetRenderer().ReadFrame();
        if (const char* folder = std::getenv("MARVOLK_SCREENSHOTS"))
            Screenshot::WritePng(std::string(folder) + "/" + name + ".png", image);
        return image;
    }

    /// The colour 0 to 255 of the pixel where the main camera sees a world point.
    static Vec3 At(const RenderImage& image, const Vec3& world) {
        // The clamp keeps the index inside the buffer: in an image 320 pixels wide x ends at 319,
        // so a point outside the view reads a pixel on the edge.
        const Vec3 pixel = glm::clamp(Camera::Main()->WorldToScreenPoint(world), Vec3(0),
                                      Vec3(image.size.x - 1, image.size.y - 1, 1e9f));
        const size_t i =
            (static_cast<size_t>(pixel.y) * static_cast<size_t>(image.size.x) + static_cast<size_t>(pixel.x)) * 4;
        return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
    }
    // The weights add up to 1, so the result keeps the 0 to 255 scale of the channels: an even
    // grey of 60 gives 60.
    static float Luma(const Vec3& c) { return 0.299f * c.x + 0.587f * c.y + 0.114f * c.z; }

    std::unique_ptr<Application> application;
    std::unique_ptr<Engine> engine;
};
}  // namespace

TEST_F(GlEngineDrawingTest, ACameraALightAndAModelMakeASensiblePicture) {
    ASSERT_TRUE(engine->Drawing().GetRenderer().Device().Draws());
    ASSERT_NE(LoadObjects(std::string(Setting) + R"(,
        {"name": "Yard", "components": {"Model": {"model": "models/camp.glb", "isStatic": true}}},
        {"name": "Lamp", "position": [-2, 1.2, 4], "components": {"Light": {"color": "#ffb070", "intensity": 2.5, "range": 3}}},
        {"name": "Steam", "position": [1.6, 0.2, 4], "components": {"ParticleSystem": {"emissionRate": 30,
            "lifetime": [1.2, 1.6], "speed": [0.4, 0.7], "size": [0.15, 0.3], "spread": 12, "startColor": [0.9, 0.92, 1, 0.5],
            "endColor": [0.9, 0.92, 1, 0]}}})"),
              nullptr);
    RunFrames(30);
    const RenderImage image = Shot("camp_scene");
    ASSERT_EQ(image.size, Size);
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();

    const Vec3 sky = At(image, {0, 14, 40});
    EXPECT_GT(sky.z, sky.x) << "the sky above is blue";
    const Vec3 crate = At(image, {-0.2f, 0.45f, 4.49f});
    EXPECT_GT(crate.x, crate.y * 1.5f) << "the enamel crate is red";
    const Vec3 sun = Find("Sun")->Forward();
    // Follows the sunlight from the height of 0.5 down to the ground. With a sun direction of
    // (0.6, -0.8, 0) the factor is 0.5 / 0.8 = 0.625, which lands on (0.375, 0, 5).
    const Vec3 shadowed = At(image, Vec3(0, 0.5f, 5) + sun * (0.5f / -sun.y));
    const Vec3 open = At(image, {-1.5f, 0, 6.5f});
    EXPECT_GT(Luma(open), 60) << "sunlit snow is bright";
    EXPECT_LT(Luma(shadowed), Luma(open) * 0.85f) << "the crate's shadow lies on the snow";
    // Both points lie on the ground. The first is 1.2 below the lamp and the second about 5.1
    // away, outside its range of 3. Red minus blue compares warmth rather than brightness.
    const Vec3 lamp = At(image, {-2, 0, 4}), unlit = At(image, {-2, 0, 9});
    EXPECT_GT(lamp.x - lamp.z, unlit.x - unlit.z) << "the lamp warms the snow under it";
}

TEST_F(GlEngineDrawingTest, TheNextFrameFollowsTheWindowsNewSize) {
    ASSERT_NE(LoadObjects(Setting), nullptr);
    // Raised by hand, so the listeners learn the new size without a real resize; the frame run
    // next is drawn with it.
    application->GetWindow()->OnResized.Raise({320, 200});
    RunFrames();
    EXPECT_EQ(Shot("resized").size, IVec2(320, 200));
    EXPECT_EQ(Camera::ScreenSize(), IVec2(320, 200));
}

TEST_F(GlEngineDrawingTest, AParticleByTheEyeFadesWhereOneFartherShows) {
    // Red specks that hang where they are made: one system a hand's breadth from the eye, one three metres off.
    const auto specks = [](const char* name, const char* position, float size) {
        // Doubled braces come out of fmt as single ones, and the leading comma continues the
        // object list begun by Setting. The same size fills both ends of the range, so the specks
        // are equally large.
        return fmt::format(R"(,
        {{"name": "{}", "position": {}, "components": {{"ParticleSystem": {{"emissionRate": 40, "lifetime": [20, 20],
            "speed": [0, 0], "size": [{}, {}], "spread": 0, "gravity": [0, 0, 0], "startColor": [1, 0, 0, 1],
            "endColor": [1, 0, 0, 1]}}}}}})",
                           name, position, size, size);
    };
    ASSERT_NE(LoadObjects(std::string(Setting) + specks("Near", "[0, 1.58, 0.12]", 0.05f) +
                          specks("Far", "[0.6, 1.2, 3]", 0.4f)),
              nullptr);
    RunFrames(30);
    const RenderImage image = Shot("particles_by_the_eye");
    // Both points are the places where the specks are made, and with no speed and no gravity they
    // stay there. Red minus blue is high on a speck and low on grey or blue surroundings.
    const Vec3 near = At(image, {0, 1.58f, 0.12f}), far = At(image, {0.6f, 1.2f, 3});
    EXPECT_GT(far.x - far.z, 80) << "a speck three metres off shows red";
    EXPECT_LT(near.x - near.z, 20) << "a speck by the eye leaves the view clear";
}
