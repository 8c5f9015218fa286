/*
 * Sets up a small world for drawing tests and measures what the scene renderer sent to its device.
 * The constructor puts the engine's global state (clock, scene loader, component and asset
 * registries, layer names) into a known condition and writes a camp model and a timber material
 * into the test's content folder. A test then calls StartDrawing, loads objects as JSON with
 * LoadObjects, and steps the world with RunFrames. The counting helpers read the records of the
 * do-nothing device, so they need StartDrawing without a device of one's own and a frame already
 * run.
 */
#include "engine/render/scene_drawing_fixture.h"

#include "engine/core/time.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/null_render_device.h"
#include "engine/render/render_components.h"
#include "engine/render/shader.h"
#include "engine/render/test_model.h"
#include "engine/scene/assets.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/content_loader.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_loader.h"

namespace {
/// The camp model in glTF's space: meshes Crate, Ground and Sack; nodes Crate (with a Handle below it) 5 m
/// ahead and Ground under it.
TestModel Camp() {
    TestModel model;
    const auto crate = MeshShapes::BevelledBox(Vec3(1), 0.06f);
    const auto ground = MeshShapes::BevelledBox(Vec3(30, 0.2f, 30), 0.02f);
    // The sack's one morph has a delta for each vertex and lifts them all by 1 m, so a weight of
    // 25 raises any vertex by 0.25 m.
    TestModel::Primitive sack = TestModel::FromOurSpace(*MeshShapes::BevelledBox(Vec3(0.5f, 0.8f, 0.4f), 0.05f), 0, 2);
    sack.morphs = {std::vector<Vec3>(sack.positions.size(), Vec3(0, 1, 0))};
    // The order fixes the indices used below: nodes name meshes by place in this list, and the
    // last number given to FromOurSpace is the place in the material list.
    model.meshes = {{"Crate", {TestModel::FromOurSpace(*crate, 0, 0)}, {}},
                    {"Ground", {TestModel::FromOurSpace(*ground, 0, 1)}, {}},
                    {"Sack", {sack}, {"Tear"}}};
    model.materials = {
        {"Enamel", {0.45f, 0.03f, 0.02f, 1}}, {"Snow", {0.6f, 0.64f, 0.75f, 1}}, {"Jute", {0.3f, 0.2f, 0.1f, 1}}};
    // Handle shares mesh 0 with Crate and is its child, so it is left out of the roots. No node
    // uses the Sack; scenes reach it by name, as "models/camp.glb#Sack". Translations are in
    // glTF's space, so z = -5 lies 5 m ahead.
    model.nodes = {{"Crate", 0, {0, 0.5f, -5}, {0, 0, 0, 1}, {1}},
                   {"Handle", 0, {0, 0.6f, 0}, {0, 0, 0, 1}, {}},
                   {"Ground", 1, {0, -0.1f, -10}, {0, 0, 0, 1}, {}}};
    model.roots = {0, 2};
    return model;
}
}  // namespace

// The list has neither outer brackets nor a trailing comma: LoadObjects adds the brackets, and a
// test that adds objects starts its own text with a comma.
const char* const SceneDrawingTest::Setting = R"(
    {"name": "Eye", "tag": "MainCamera", "position": [0, 1.6, 0], "rotation": [10, 0, 0],
     "components": {"Camera": {"fieldOfView": 60}}},
    {"name": "Sun", "rotation": [30, 60, 0], "components": {"Light": {"type": "Directional", "color": "#ffd2a0", "intensity": 1.6}}},
    {"name": "Air", "components": {"SceneAtmosphere": {"fogColor": "#6b7a99", "fogDensity": 0.03, "sun": "/Sun",
     "skyZenith": "#1f2e57", "skyHorizon": "#9e8f9e"}}})";

SceneDrawingTest::SceneDrawingTest() {
    Time::Reset();
    // Time comes from `_now`, which only RunFrames moves, so results do not depend on the
    // machine's speed. The lambda holds `this`, which is why the destructor has to take it away
    // again.
    Time::SetRealClock([this] { return _now; });
    SceneLoader::Reset();
    RegisterRenderComponents(ComponentRegistry::Instance());
    ContentLoader::RegisterAssetLoaders();
    RegisterRenderAssets();
    Layers::SetNames({"Default", "Water", "Potato", "Hidden"});
    const std::string model = (content.Folder() / "models/camp.glb").string();
    std::filesystem::create_directories(content.Folder() / "models");
    // An EXPECT, since gtest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(Camp().Write(model));
    content.Write("materials/timber.json",
                  R"({"shader": "Marvolk/Lit", "properties": {"_BaseColor": "#7a5233", "_Smoothness": 0.15}})");
}

SceneDrawingTest::~SceneDrawingTest() {
    // The renderer goes first, while the world it draws and the assets it uses still exist; left
    // to the member destructors, it would outlive Assets::Clear.
    drawing.reset();
    SceneLoader::Reset();
    Assets::Clear();
    Time::SetRealClock(nullptr);
    Time::Reset();
}

void SceneDrawingTest::StartDrawing(std::unique_ptr<RenderDevice> device) {
    drawing =
        std::make_unique<SceneRenderer>(world, device ? std::move(device) : std::make_unique<NullRenderDevice>(), Size);
}

// Each call writes the same scene file before loading it, so a test can load a second scene in
// place of the first.
Scene* SceneDrawingTest::LoadObjects(const std::string& objects) {
    content.Write("scenes/Test.json", R"({"objects": [)" + objects + "]}");
    return SceneLoader::LoadNow("Test");
}

void SceneDrawingTest::RunFrames(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the frame, so the frame already sees the step. With the default
        // step, 70 frames make about 1.17 seconds.
        _now += seconds;
        world.RunFrame();
    }
}

int64_t SceneDrawingTest::InstancesDrawn(const Mesh& mesh) {
    auto& device = static_cast<NullRenderDevice&>(drawing->GetRenderer().Device());
    GpuResources& resources = drawing->GetRenderer().Resources();
    const DeviceHandle handle = resources.MeshHandle(mesh);
    // Shadow passes draw the same meshes through this program; counting them would add a crate
    // once more for each shadow map it is drawn into.
    const DeviceHandle caster = resources.Program(*Shader::Find("Hidden/Marvolk/ShadowCaster"))->program;
    int64_t instances = 0;
    for (const auto& record : device.Records())
        if (record.mesh == handle && record.program != caster) instances += record.instanceCount;
    return instances;
}

std::set<DeviceHandle> SceneDrawingTest::ProgramsOf(const std::string& shader) {
    // A shader that adds lamps has a program for each number of them.
    GpuResources& resources = drawing->GetRenderer().Resources();
    std::set<DeviceHandle> programs;
    // The limit itself is included, so a limit of 4 asks for five programs, for 0 to 4 lamps. The
    // set keeps one entry where two numbers share a program.
    for (int lamps = 0; lamps <= resources.LampLimit(); ++lamps)
        programs.insert(resources.Program(*Shader::Find(shader), lamps)->program);
    return programs;
}

int64_t SceneDrawingTest::InstancesDrawnWith(const std::string& shader) {
    auto& device = static_cast<NullRenderDevice&>(drawing->GetRenderer().Device());
    const std::set<DeviceHandle> programs = ProgramsOf(shader);
    int64_t instances = 0;
    for (const auto& record : device.Records())
        if (programs.contains(record.program)) instances += record.instanceCount;
    return instances;
}

// Counts records where InstancesDrawnWith adds up their instances: one record of 30 particles is 1
// here and 30 there.
int SceneDrawingTest::DrawsWith(const std::string& shader) {
    auto& device = static_cast<NullRenderDevice&>(drawing->GetRenderer().Device());
    const std::set<DeviceHandle> programs = ProgramsOf(shader);
    return static_cast<int>(std::count_if(device.Records().begin(), device.Records().end(),
                                          [&](const auto& record) { return programs.contains(record.program); }));
}
