/*
 * Sets up an offscreen OpenGL ES renderer, draws one frame at a time and samples the result.
 * Render returns the pixels of the frame just ended, and At finds a world point in them, so both
 * need the same camera.
 */
#include "support/gl_view_fixture.h"

#include "engine/render/gl_render_device.h"
#include "engine/render/render_test_scene.h"
#include "engine/render/screenshot.h"

#include <cstdlib>

void GlViewTest::SetUp() {
    // Has to come before the window opens; the 1 replaces a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string failure;
    window = Window::Open({"test", _size}, failure);
    ASSERT_NE(window, nullptr) << failure;
    renderer = std::make_unique<Renderer>(std::make_unique<GlRenderDevice>());
    renderer->SetQuality(QualityLevel::Levels().front());
    RenderTestScene::Dusk(renderer->Environment());
}

RenderImage GlViewTest::Render(const CameraView& camera, const DrawList& list, std::span<const LightData> lights,
                               const std::string& shot) {
    renderer->BeginFrame(window->DrawableSize());
    renderer->DrawView(camera, list, lights);
    renderer->EndFrame();
    RenderImage image = renderer->ReadFrame();
    if (const char* folder = std::getenv("MARVOLK_SCREENSHOTS"); folder && !shot.empty())
        Screenshot::WritePng(std::string(folder) + "/" + shot + ".png", image);
    return image;
}

Vec3 GlViewTest::At(const RenderImage& image, const CameraView& camera, const Vec3& world) {
    // A point outside the picture reads the nearest edge pixel.
    const Vec3 pixel = glm::clamp(camera.WorldToScreenPoint(world, image.size), Vec3(0),
                                  Vec3(image.size.x - 1, image.size.y - 1, 1e9f));
    // Four bytes a pixel, row by row: (3, 2) in a picture 100 wide starts at 812.
    const size_t index =
        (static_cast<size_t>(pixel.y) * static_cast<size_t>(image.size.x) + static_cast<size_t>(pixel.x)) * 4;
    return {image.rgba[index], image.rgba[index + 1], image.rgba[index + 2]};
}
