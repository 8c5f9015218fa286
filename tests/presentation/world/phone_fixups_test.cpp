// The phone fix-ups after the gameplay scene loads: the booth shutter's sheen is capped and the log gets
// a short sample of what the camera sees.
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_atmosphere.h"
#include "engine/scene/world.h"
#include "presentation/world/android_scene_material_audit.h"
#include "presentation/world/mobile_shutter_lighting.h"
#include "support/game_fixture.h"

#include <algorithm>

namespace {
// Loads scenes and checks what the phone fix-ups leave behind: property overrides on the shutter
// renderers, lines in the captured log, and ambient colours on a SceneAtmosphere. The audit is
// reached either through StartGame or by calling OnSceneLoaded directly on a scene made by the
// test. LinesWith does the log checks by counting matches of a fragment.
class PhoneFixupsTest : public GameTest {};

int LinesWith(const LogCapture& log, const std::string& text) {
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    return int(std::ranges::count_if(log.lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}
}  // namespace

TEST_F(PhoneFixupsTest, TheShuttersAreDrawnNoSmootherThanTheCapAndTheirMaterialIsUntouched) {
    StartGame("Gameplay");
    int shutters = 0;
    for (MeshRenderer* renderer : TheWorld().FindAll<MeshRenderer>()) {
        if (renderer->Owner().Name() != MobileShutterLighting::PanelName) continue;
        // Looked up by name over the submeshes, since a panel may carry other materials too; null
        // after the loop means none of them matched.
        const Material* material = nullptr;
        for (int i = 0; i < renderer->SharedMesh()->SubMeshCount(); ++i)
            if (renderer->MaterialAt(i)->Name() == MobileShutterLighting::MaterialName)
                material = renderer->MaterialAt(i);
        ASSERT_NE(material, nullptr);
        ++shutters;
        // The cap is an override in the renderer's own properties. The shared material must still
        // hold its higher value, or everything else drawn with it would change as well.
        const float authored = material->GetFloat("_Smoothness");
        EXPECT_GT(authored, MobileShutterLighting::MaxSmoothness) << "the painted steel is glossy as authored";
        // The -1 default makes a missing override fail the comparison.
        EXPECT_FLOAT_EQ(renderer->Properties().GetFloat("_Smoothness", -1), MobileShutterLighting::MaxSmoothness);
    }
    EXPECT_GE(shutters, 2) << "the booth's and the yard's";
}

TEST_F(PhoneFixupsTest, EachMainSceneLogsAShortSampleOfItsMaterialsAndOtherScenesNothing) {
    StartGame("Gameplay");
    RunFrames(2);
    EXPECT_EQ(LinesWith(log, "[Android materials] Gameplay: camera="), 1);
    EXPECT_EQ(LinesWith(log, " pipeline= renderer= quality=0 gpu="), 1) << "a first start draws on level 0";
    const int lines = LinesWith(log, "[Android materials]");
    // One of the tagged lines is the camera header, so the other lines - 1 must each describe a
    // material.
    EXPECT_EQ(LinesWith(log, " passes=1 pipeline= count="), lines - 1) << "each material line names its passes";
    EXPECT_GT(lines, 1);
    // The header plus at most MaterialLines materials keeps the sample short.
    EXPECT_LE(lines, 1 + int(AndroidSceneMaterialAudit::MaterialLines));
    EXPECT_EQ(LinesWith(log, "supported=False"), 0) << "every shader of the camp works here";
    EXPECT_TRUE(AndroidSceneMaterialAudit::HasBakedLight(TheWorld().ActiveScene()));
    EXPECT_EQ(LinesWith(log, "[Android lighting]"), 0) << "the camp's light is baked";
    EXPECT_EQ(TheWorld().FindAll<AndroidSceneMaterialAudit>().size(), 0u) << "the audit is gone after its frame";
    Scene& other = TheWorld().CreateScene("Cellar");
    // The call is made directly and given a frame to act in, so the silence about this scene comes
    // from its name not being a main one.
    AndroidSceneMaterialAudit::OnSceneLoaded(other);
    RunFrames(1);
    EXPECT_EQ(LinesWith(log, "Cellar"), 0);
}

TEST_F(PhoneFixupsTest, AMainSceneWithoutBakedLightGetsALowFlatAmbientFill) {
    StartGame("Floor");
    Scene& menu = TheWorld().CreateScene("MainMenu");
    // Created inactive, so the component has its sky colour before it wakes.
    SceneObject& light = TheWorld().CreateInactiveObject("Light", menu, nullptr);
    auto& settings = light.AddComponent<SceneAtmosphere>();
    settings.ambientSky = {0.5f, 0.6f, 1, 1};
    TheWorld().Activate(light);
    AndroidSceneMaterialAudit::OnSceneLoaded(menu);
    // No frame is run between the call and this check: the fill is applied and logged within
    // OnSceneLoaded.
    EXPECT_EQ(LinesWith(log, "[Android lighting] MainMenu: using low ambient fill"), 1);
    // The test sets only the sky, yet all three colours must come out as that sky times 0.46: red
    // 0.5 becomes 0.23 and blue 1 becomes 0.46, while alpha stays 1.
    for (const Color& c : {settings.ambientSky, settings.ambientEquator, settings.ambientGround}) {
        EXPECT_FLOAT_EQ(c.r, 0.5f * 0.46f);
        EXPECT_FLOAT_EQ(c.b, 0.46f);
        EXPECT_EQ(c.a, 1);
    }
}
