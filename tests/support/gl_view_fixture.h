// The shared set-up of suites that draw with the OpenGL ES back end: a window of a given size under SDL's
// offscreen driver, a renderer at the lowest quality level in the test yard's dusk air, and ways to draw a
// view, read its pixels back and keep them as a screenshot.
#pragma once

#include "engine/host/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

class GlViewTest : public ::testing::Test {
protected:
    explicit GlViewTest(IVec2 size) : _size(size) {}
    void SetUp() override;

    IVec2 Size() const { return _size; }
    /// Draws one frame of `list` seen by `camera` and reads it back. With MARVOLK_SCREENSHOTS set to a
    /// folder and a `shot` name, the picture is also written there as NAME.png.
    RenderImage Render(const CameraView& camera, const DrawList& list, std::span<const LightData> lights,
                       const std::string& shot = {});

    /// Colour 0 to 255 of the pixel at a world point.
    static Vec3 At(const RenderImage& image, const CameraView& camera, const Vec3& world);
    static float Luma(const Vec3& c) { return 0.299f * c.x + 0.587f * c.y + 0.114f * c.z; }

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;

private:
    IVec2 _size;
};
