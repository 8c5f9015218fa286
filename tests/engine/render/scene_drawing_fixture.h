// A world drawn by the scene renderer from scene files in a content folder of the test's own, with a
// small camp model: a red enamel crate, a snowy ground slab and a sack that can tear.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/render_device.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"
#include "support/temp_content.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

class SceneDrawingTest : public ::testing::Test {
protected:
    static constexpr IVec2 Size{640, 360};

    SceneDrawingTest();
    ~SceneDrawingTest() override;

    /// Draws through `device` (the do-nothing device unless given).
    void StartDrawing(std::unique_ptr<RenderDevice> device = nullptr);
    /// Loads a scene of these objects (a JSON array) from the test's content folder.
    Scene* LoadObjects(const std::string& objects);
    void RunFrames(int frames = 1, double seconds = 1.0 / 60.0);
    SceneObject* Find(std::string_view path) { return world.ActiveScene().Find(path); }
    /// Instances of a mesh that the view passes of the last frame drew (the do-nothing device only).
    int64_t InstancesDrawn(const Mesh& mesh);
    /// Instances, and draws, of the last frame through the shader of that name.
    /// Every program of a shader, one for each number of lamps.
    std::set<DeviceHandle> ProgramsOf(const std::string& shader);
    int64_t InstancesDrawnWith(const std::string& shader);
    int DrawsWith(const std::string& shader);

    /// A camera at eye height at the origin looking along +z, a low sun, dusk air: JSON objects.
    static const char* const Setting;

    TempContent content;
    LogCapture log;
    World world;
    std::unique_ptr<SceneRenderer> drawing;

private:
    double _now = 0;
};
