// The renderer in a running world, through the do-nothing device: what a frame collects and draws.
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/scene_atmosphere.h"
#include "engine/render/scene_drawing_fixture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/visibility_portal.h"

namespace {
// Starts the renderer on the do-nothing device before any scene is loaded, which the counting
// helpers rely on. CrateMesh looks its mesh up through the object "Crate A", so it can be called
// only while a scene with that object and its MeshRenderer is loaded; the pointers are not
// checked.
struct SceneRendererTest : SceneDrawingTest {
    SceneRendererTest() { StartDrawing(); }
    const Mesh& CrateMesh() { return *Find("Crate A")->GetComponent<MeshRenderer>()->SharedMesh(); }
};

std::vector<std::string> Names(const std::vector<Ref<Camera>>& cameras) {
    std::vector<std::string> names;
    for (const Ref<Camera>& camera : cameras) names.push_back(camera->Owner().Name());
    return names;
}
}  // namespace

// The two cameras that must not draw have the lowest depths, -1 and -2, so if either were let in
// it would stand at the front of the list. The scene lists Map before Eye and Hand, so file order
// cannot pass for depth order.
TEST_F(SceneRendererTest, CamerasDrawInDepthOrderAndOnlyEnabledOnes) {
    ASSERT_NE(LoadObjects(R"(
        {"name": "Map", "components": {"Camera": {"depth": 2, "clear": "Depth", "viewport": [0.75, 0.75, 0.25, 0.25]}}},
        {"name": "Eye", "components": {"Camera": {"depth": 0}}},
        {"name": "Hand", "tag": "MainCamera", "components": {"Camera": {"depth": 1, "clear": "Depth"}}},
        {"name": "Spare", "components": {"Camera": {"depth": -1, "enabled": false}}},
        {"name": "Asleep", "active": false, "components": {"Camera": {"depth": -2}}})"),
              nullptr);
    RunFrames();
    EXPECT_EQ(Names(drawing->DrawnCameras()), (std::vector<std::string>{"Eye", "Hand", "Map"}));
    EXPECT_EQ(&Camera::Main()->Owner(), Find("Hand")) << "the tagged camera is the main one, whatever its depth";
    // Without Hand no enabled camera has the tag, so the choice falls to depth: Eye at 0 comes
    // before Map at 2.
    Find("Hand")->GetComponent<Camera>()->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Names(drawing->DrawnCameras()), (std::vector<std::string>{"Eye", "Map"}));
    EXPECT_EQ(&Camera::Main()->Owner(), Find("Eye")) << "without a tag, the lowest depth";
}

// Crates B to E each break one condition and A breaks none, so a count other than 1 points to a
// rule that is not kept.
TEST_F(SceneRendererTest, OnlyEnabledRenderersOnActiveObjectsInTheCamerasMaskAreDrawn) {
    ASSERT_NE(LoadObjects(std::string(Setting) + R"(,
        {"name": "Crate A", "position": [0, 0.5, 5], "components": {"MeshRenderer": {"mesh": "models/camp.glb#Crate"}}},
        {"name": "Crate B", "position": [1, 0.5, 5], "components": {"MeshRenderer": {"mesh": "models/camp.glb#Crate", "enabled": false}}},
        {"name": "Crate C", "position": [2, 0.5, 5], "layer": "Hidden", "components": {"MeshRenderer": {"mesh": "models/camp.glb#Crate"}}},
        {"name": "Crate D", "position": [3, 0.5, 5], "active": false, "components": {"MeshRenderer": {"mesh": "models/camp.glb#Crate"}}},
        {"name": "Crate E", "position": [0, 0.5, -5], "components": {"MeshRenderer": {"mesh": "models/camp.glb#Crate"}}})"),
              nullptr);
    // The crates that name no layer count as Default, so this mask leaves out only Crate C.
    Find("Eye")->GetComponent<Camera>()->cullingMask = Layers::Mask({"Default"});
    RunFrames();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
    EXPECT_EQ(InstancesDrawn(CrateMesh()), 1) << "B is disabled, C hidden from the camera, D asleep, E behind it";
    Find("Crate B")->GetComponent<MeshRenderer>()->SetEnabled(true);
    Find("Crate D")->SetActive(true);
    RunFrames();
    // A, B and D. Crate C is still outside the mask and E still behind the eye.
    EXPECT_EQ(InstancesDrawn(CrateMesh()), 3);
}

TEST_F(SceneRendererTest, AModelBecomesObjectsWithTheModelsMeshesAndMaterials) {
    ASSERT_NE(LoadObjects(std::string(Setting) + R"(,
        {"name": "Yard", "position": [0, 0, 2], "components": {"Model": {"model": "models/camp.glb", "isStatic": true}}},
        {"name": "Crate A", "position": [0, 0.5, 5], "components": {"MeshRenderer": {"mesh": "models/camp.glb#Crate",
            "materials": ["materials/timber.json"]}}})"),
              nullptr);
    RunFrames();
    SceneObject* crate = Find("Yard/Crate");
    ASSERT_NE(crate, nullptr);
    // The yard stands at z = 2 and the node's z of -5 turns into +5 on loading, which gives 7.
    EXPECT_NEAR(crate->Position().z, 7, 1e-4) << "the node 5 m along glTF's -z stands 5 m ahead of the yard";
    ASSERT_NE(Find("Yard/Crate/Handle"), nullptr);
    const MeshRenderer& renderer = *crate->GetComponent<MeshRenderer>();
    // The flag is set on the Model component in the scene file; the renderers made for its nodes
    // have to take it over.
    EXPECT_TRUE(renderer.isStatic);
    EXPECT_EQ(renderer.MaterialAt(0)->Name(), "Enamel");
    EXPECT_EQ(Find("Crate A")->GetComponent<MeshRenderer>()->MaterialAt(0)->Name(), "materials/timber.json")
        << "an authored material wins over the model's";
    EXPECT_EQ(InstancesDrawn(CrateMesh()), 3) << "the model's crate and handle, and Crate A";
}

// Each case has one broken reference, and the log must name both that reference and the object
// that holds it. The three materials written here do exist and parse; it is the shader, texture or
// property inside them that does not, so naming only the material file would not pass.
TEST_F(SceneRendererTest, AMissingMeshMaterialShaderOrTextureIsAnErrorNamingIt) {
    content.Write("materials/no_shader.json", R"({"shader": "Marvolk/Nonesuch"})");
    content.Write("materials/no_texture.json",
                  R"({"shader": "Marvolk/Lit", "properties": {"_BaseMap": "textures/gone.png"}})");
    content.Write("materials/no_property.json", R"({"shader": "Marvolk/Lit", "properties": {"_Shine": 1}})");
    const struct {
        const char* component;
        const char* named;
    } cases[] = {
        {R"("MeshRenderer": {"mesh": "models/gone.glb"})", "models/gone.glb"},
        {R"("MeshRenderer": {"mesh": "models/camp.glb#Barrel"})", "Barrel"},
        {R"("MeshRenderer": {"materials": ["materials/gone.json"]})", "materials/gone.json"},
        {R"("MeshRenderer": {"materials": ["materials/no_shader.json"]})", "Marvolk/Nonesuch"},
        {R"("MeshRenderer": {"materials": ["materials/no_texture.json"]})", "textures/gone.png"},
        {R"("MeshRenderer": {"materials": ["materials/no_property.json"]})", "_Shine"},
        {R"("Model": {"model": "models/gone.glb"})", "models/gone.glb"},
        {R"("ParticleSystem": {"material": "materials/gone.json"})", "materials/gone.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        // Cleared for each case, or the messages of the case before could satisfy the checks of
        // this one.
        log.lines.clear();
        LoadObjects(std::string(R"({"name": "Broken", "components": {)") + c.component + "}}");
        ASSERT_FALSE(log.Problems().empty());
        EXPECT_TRUE(log.Contains(c.named)) << log.Problems().front();
        EXPECT_TRUE(log.Contains("'Broken'")) << log.Problems().front();
    }
    log.lines.clear();
    // The last scene loaded has no camera, so one is added for the frames to draw with. The quad
    // is set at run time and has no material, so the drawing itself has to report the problem, not
    // the loading.
    world.CreateObject("Eye").AddComponent<Camera>();
    auto& bare = world.CreateObject("Bare").AddComponent<MeshRenderer>();
    bare.SetRuntimeMesh(MeshShapes::Quad());
    // Two frames, because a report made anew in each frame would leave two problems in the log.
    RunFrames(2);
    EXPECT_EQ(log.Problems().size(), 1u) << "a sub-mesh without a material is reported once";
    EXPECT_TRUE(log.Contains("'Bare'"));
}

// The scene has four lights: the Sun from the common setting, the Moon, the Lamp and the baked
// Stove glow. The atmosphere names "/Sun" as its sun, and that light must come first in the list.
TEST_F(SceneRendererTest, SceneAtmosphereSetTheAirAndTheirSunLeadsTheLiveLights) {
    ASSERT_NE(LoadObjects(std::string(Setting) + R"(,
        {"name": "Moon", "components": {"Light": {"type": "Directional", "intensity": 0.2}}},
        {"name": "Lamp", "position": [1, 2, 3], "components": {"Light": {"range": 4}}},
        {"name": "Stove glow", "components": {"Light": {"mode": "Baked"}}})"),
              nullptr);
    RunFrames();
    EXPECT_FLOAT_EQ(drawing->GetRenderer().Environment().fogDensity, 0.03f);
    const auto& lights = drawing->Lights();
    ASSERT_EQ(lights.size(), 3u) << "the baked glow is painted in already";
    EXPECT_FLOAT_EQ(lights[0].intensity, 1.6f) << "the settings' sun goes first, so that it casts the shadow";
    const Vec3 sunward = Find("Sun")->Forward();
    // Both vectors have length 1, so a dot product of 1 means that the light shines along its
    // object's forward axis.
    EXPECT_NEAR(glm::dot(lights[0].direction, sunward), 1, 1e-5);
    // The Lamp's file gives no type, so this also checks that a light without one is a point
    // light.
    EXPECT_EQ(lights[2].type, LightType::Point);
    EXPECT_FLOAT_EQ(lights[2].range, 4);
    // This scene has a camera but no SceneAtmosphere, so the fog has to return to the default of
    // RenderEnvironment.
    ASSERT_NE(LoadObjects(R"({"name": "Eye", "components": {"Camera": {}}})"), nullptr);
    RunFrames();
    EXPECT_FLOAT_EQ(drawing->GetRenderer().Environment().fogDensity, RenderEnvironment{}.fogDensity)
        << "a scene without settings does not keep the last scene's air";
}

// Snow emits without end while Sale is a single burst of 30 in a cycle of 1 second. Lifetimes have
// equal lower and upper bounds, so the number alive can be worked out: 40 births a second that
// live 0.5 s leave about 20, with 2 allowed for births and deaths at the edge of a frame.
TEST_F(SceneRendererTest, ParticlesAreBornFallAndDieAndDrawInOneInstancedBatch) {
    ASSERT_NE(LoadObjects(std::string(Setting) + R"(,
        {"name": "Snow", "position": [0, 4, 8], "components": {"ParticleSystem": {"emissionRate": 40,
            "lifetime": [0.5, 0.5], "speed": [0, 0], "gravity": [0, -2, 0], "emitterSize": [4, 0, 4]}}},
        {"name": "Sale", "position": [0, 1, 6], "components": {"ParticleSystem": {"looping": false, "duration": 1,
            "emissionRate": 0, "bursts": [{"time": 0, "count": 30}], "lifetime": [0.3, 0.3], "spread": 180}}})"),
              nullptr);
    auto& snow = *Find("Snow")->GetComponent<ParticleSystem>();
    auto& sale = *Find("Sale")->GetComponent<ParticleSystem>();
    // 70 frames are about 1.17 s: past two lifetimes of the snow, past the 0.3 s that the burst
    // lives and past the end of Sale's cycle.
    RunFrames(70);
    EXPECT_NEAR(static_cast<double>(snow.ParticleCount()), 40 * 0.5, 2) << "as many alive as a lifetime's births";
    EXPECT_EQ(sale.ParticleCount(), 0u) << "the burst has lived out its life";
    EXPECT_FALSE(sale.IsPlaying()) << "a cycle that does not loop ends";
    // Playing again starts a new cycle, whose burst at time 0 is due in the very next frame; all
    // 30 are still alive after it.
    sale.Play();
    RunFrames(1);
    EXPECT_EQ(sale.ParticleCount(), 30u);
    EXPECT_EQ(InstancesDrawnWith("Marvolk/Particle"),
              static_cast<int64_t>(snow.ParticleCount() + sale.ParticleCount()));
    EXPECT_LE(DrawsWith("Marvolk/Particle"), 2) << "a system's particles share one instanced draw";
    Find("Snow")->SetPosition({0, 4, -8});
    // 40 frames are about 0.67 s, longer than either lifetime, so the flakes born in front of the
    // camera and the second burst are gone before the count. The snow must go on living unseen,
    // which the next check shows.
    RunFrames(40);
    EXPECT_GT(snow.ParticleCount(), 10u);
    EXPECT_EQ(InstancesDrawnWith("Marvolk/Particle"), 0) << "snow behind the camera is not drawn";
}

// No frame is run in this test: DrawnMesh has to follow a new weight at once. The sack's morph
// moves each vertex up by 1 m, so one vertex is enough to measure, and the rise in metres is the
// weight divided by 100.
TEST_F(SceneRendererTest, BlendShapeWeightsMorphTheDrawnMeshFromNoneToTheFullShape) {
    ASSERT_NE(LoadObjects(R"({"name": "Sack", "components": {"SkinnedMeshRenderer": {"mesh": "models/camp.glb#Sack",
        "blendShapeWeights": [25]}}})"),
              nullptr);
    auto& sack = *Find("Sack")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_EQ(sack.BlendShapeCount(), 1);
    const float rest = sack.SharedMesh()->Positions()[0].y;
    // The last two weights lie outside 0 to 100 and must act as the nearer end: 180 gives the full
    // 1 m and -20 gives no rise.
    const struct { float weight, rise; } cases[] = {{0, 0}, {50, 0.5f}, {100, 1}, {180, 1}, {-20, 0}};
    EXPECT_NEAR(sack.DrawnMesh()->Positions()[0].y - rest, 0.25f, 1e-5) << "the authored weight";
    for (const auto& c : cases) {
        sack.SetBlendShapeWeight(0, c.weight);
        EXPECT_NEAR(sack.DrawnMesh()->Positions()[0].y - rest, c.rise, 1e-5) << c.weight;
    }
    // The mesh has one shape, at index 0. Setting index 3 must change nothing, and reading it back
    // gives 0.
    sack.SetBlendShapeWeight(3, 50);
    EXPECT_FLOAT_EQ(sack.GetBlendShapeWeight(3), 0) << "a shape the mesh lacks";
    // Checked after all the weights were set, as writing the morph into the shared mesh would
    // deform each object that uses it.
    EXPECT_FLOAT_EQ(sack.SharedMesh()->Positions()[0].y, rest) << "the shared mesh is never changed";
}

// The viewport takes the left half of the 640 by 360 window, which is 320 by 360 with its middle
// at (160, 180). The camera is not turned, and the point lies at its own height straight ahead, so
// it must land on that middle.
TEST_F(SceneRendererTest, ScreenPointsAndRaysAreInWindowPixelsWithinTheCamerasViewport) {
    ASSERT_NE(LoadObjects(
                  R"({"name": "Left", "position": [0, 1, 0], "components": {"Camera": {"viewport": [0, 0, 0.5, 1]}}})"),
              nullptr);
    RunFrames();
    const Camera& camera = *Find("Left")->GetComponent<Camera>();
    const Vec3 ahead = camera.WorldToScreenPoint({0, 1, 10});
    EXPECT_NEAR(ahead.x, Size.x / 4.0f, 1e-3) << "the middle of the left half of the window";
    EXPECT_NEAR(ahead.y, Size.y / 2.0f, 1e-3);
    // The third value is the distance ahead of the camera in metres, not a depth between 0 and 1.
    EXPECT_NEAR(ahead.z, 10, 1e-4);
    // The way back: the pixel found above must give a ray straight along +z.
    const Ray ray = camera.ScreenPointToRay({Size.x / 4.0f, Size.y / 2.0f});
    EXPECT_NEAR(ray.direction.z, 1, 1e-5);
    // Unlike the points above, the render size is in scaled pixels: 320 by 360 times the render
    // scale, rounded.
    EXPECT_EQ(camera.RenderSize(), IVec2(glm::round(Vec2(Size.x / 2, Size.y) * Camera::RenderScale())));
}

namespace {
/// A panel that closes the opening it is given as cover to, while `shut`.
struct Panel : Component, IOpeningCover {
    AUTHORED(Panel)
    bool shut = true;
    // Answers from the field as it stands, so a test can open the panel between two frames by
    // writing to `shut`.
    bool ClosesOpening() const override { return shut; }
};
}  // namespace

// The office reaches from z = -2 to z = 6, with the window in its far wall. The yard's box
// encloses the office as well, so the eye at the origin lies in both zones and must count as being
// in the office; otherwise the yard would be in sight whatever the window does.
TEST_F(SceneRendererTest, AClosedOpeningShowsNothingBeyondItUntilItsCoverOpens) {
    // An office whose window onto a yard has a panel, the eye in the office looking out of it.
    ASSERT_NE(LoadObjects(std::string(Setting) + R"(,
        {"name": "Yard", "components": {"VisibilityZone": {"center": [0, 10, 0], "size": [200, 40, 200]}}},
        {"name": "Office", "components": {"VisibilityZone": {"center": [0, 1.5, 2], "size": [6, 3, 8],
            "portals": ["./Window"]}},
         "children": [
            {"name": "Window", "position": [0, 1.5, 6],
             "components": {"VisibilityPortal": {"size": [1.4, 1], "leadsTo": "/Yard", "cover": "../Shutter"}}},
            {"name": "Shutter", "position": [0, 1.5, 6]}]},
        {"name": "Crate A", "position": [0, 1, 12], "components": {"MeshRenderer": {"mesh": "models/camp.glb#Crate"}}},
        {"name": "Blind", "position": [0, 1.5, 6.4], "components": {"MeshRenderer": {"mesh": "models/camp.glb#Crate"}}})"),
              nullptr);
    // The blind stands in the window, its middle in the yard; as the cover's it is seen from the office.
    Find("Blind")->SetParent(Find("Office/Shutter"));
    RunFrames();
    // Asks about the room at z = 30, a point that lies in the yard's box and outside the office's.
    // The answer is that of the last frame, so a frame must run after each change.
    const auto yard = [&] {
        const ZoneVisibility& rooms = drawing->Rooms();
        return rooms.Sees(rooms.RoomAt({0, 1, 30}));
    };
    ASSERT_TRUE(yard()) << "a cover without anything that closes it leaves the window open";
    EXPECT_EQ(InstancesDrawn(CrateMesh()), 2);
    // The panel goes on the object that the window names as its cover. Until now that object had
    // no component to close the opening, so the window stood open.
    Panel& panel = Find("Office/Shutter")->AddComponent<Panel>();
    RunFrames();
    EXPECT_FALSE(yard()) << "the panel closes the window";
    EXPECT_EQ(InstancesDrawn(CrateMesh()), 1) << "the crate in the yard is not drawn; the cover still is";
    panel.shut = false;
    RunFrames();
    EXPECT_TRUE(yard());
}

// Ranges serve as name tags for the lights: 30 is the yard's flood, 2 the stove, 6 the shed's lamp
// and 5 an office lamp. The check compares the whole list, so it tests which lights are in sight
// and also their order.
TEST_F(SceneRendererTest, LampsLightOnlyTheRoomsInSightAndTheEyesOwnRoomsComeFirst) {
    // An office with a window onto a yard, and a shed beside it with no opening; the eye in the office.
    ASSERT_NE(LoadObjects(std::string(Setting) + R"(,
        {"name": "Yard", "components": {"VisibilityZone": {"center": [0, 10, 0], "size": [200, 40, 200],
            "portals": []}},
         "children": [{"name": "Flood", "position": [0, 6, 12], "components": {"Light": {"range": 30}}}]},
        {"name": "Office", "components": {"VisibilityZone": {"center": [0, 1.5, 2], "size": [6, 3, 8],
            "portals": ["./Window"]}},
         "children": [
            {"name": "Window", "position": [0, 1.5, 6], "components": {"VisibilityPortal": {"size": [1.4, 1], "leadsTo": "/Yard"}}},
            {"name": "Lamp", "position": [0, 2.5, 3], "components": {"Light": {"range": 5}}},
            {"name": "Stove", "position": [1, 0.5, 4], "components": {"Light": {"range": 2}}},
            {"name": "Spare lamp", "active": false, "position": [-1, 2.5, 1], "components": {"Light": {"range": 5}}},
            {"name": "Corner lamp", "active": false, "position": [-2, 2.5, 5], "components": {"Light": {"range": 5}}}]},
        {"name": "Shed", "components": {"VisibilityZone": {"center": [10, 1.5, 2], "size": [4, 3, 4]}},
         "children": [{"name": "Lamp", "position": [10, 2, 2], "components": {"Light": {"range": 6}}}]})"),
              nullptr);
    // The first quality level is used for its small limit of 4 lights, which the office's own
    // lamps can fill; the assertion guards that number.
    drawing->GetRenderer().SetQuality(QualityLevel::Levels().front());
    ASSERT_EQ(drawing->GetRenderer().Quality().maxLights, 4);
    const auto ranges = [&] {
        std::vector<float> seen;
        for (const LightData& light : drawing->LightsInSight()) seen.push_back(light.range);
        return seen;
    };
    // A directional light is expected to carry the default range, which tags the sun in the lists
    // below.
    const float sun = LightData{}.range;
    RunFrames();
    // Sun, flood, office lamp, stove and shed lamp. The two inactive lamps are not in the list,
    // while the shed's lamp is, since this list does not depend on what is in sight.
    EXPECT_EQ(drawing->Lights().size(), 5u);
    EXPECT_EQ(ranges(), (std::vector<float>{sun, 5, 2, 30}))
        << "the flood shows through the window, after the office's own lamps; the shed's lamp is behind a wall";
    // The eye turns round to look along -z. The stove at z = 4 with range 2 lights nothing nearer
    // than z = 2, all behind the eye; the lamp at z = 3 with range 5 reaches back to z = -2 and
    // stays.
    Find("Eye")->SetRotation(Math::Euler(10, 180, 0));
    RunFrames();
    EXPECT_EQ(ranges(), (std::vector<float>{sun, 5}))
        << "with the window behind the eye the yard is out of sight, and the stove's reach too";
    Find("Eye")->SetRotation(Math::Euler(10, 0, 0));
    // With both lamps on, the office has four of its own: three of range 5 and the stove. The list
    // then holds six lights, so the level's limit of 4 must not cut this list short.
    Find("Office/Spare lamp")->SetActive(true);
    Find("Office/Corner lamp")->SetActive(true);
    RunFrames();
    EXPECT_EQ(ranges(), (std::vector<float>{sun, 5, 5, 5, 2, 30}))
        << "the office's four lamps fill the level's limit for its own draws, and the yard through the window "
           "keeps its flood, ranked after them";
}
