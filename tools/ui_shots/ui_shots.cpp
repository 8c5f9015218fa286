// Draws a paperwork panel in both languages at the screen sizes the game supports and writes each as a
// PNG, so that a person can look at the interface without playing: marvolk_ui_shots FOLDER.
#include "engine/core/time.h"
#include "engine/host/window.h"
#include "engine/input/input_system.h"
#include "engine/render/gl_render_device.h"
#include "engine/render/screenshot.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_device_drawer.h"
#include "engine/ui/ui_screen.h"
#include "engine/ui/ui_system.h"

#include <cstdio>
#include <cstdlib>

namespace {
constexpr Color Paper{0.93f, 0.89f, 0.79f, 1}, Ink{0.16f, 0.12f, 0.09f, 1}, Accent{0.66f, 0.13f, 0.1f, 1};

SceneObject& Box(World& world, SceneObject& parent, const char* name, UiRect region, Color color) {
    SceneObject& object = world.CreateObject(name, &parent);
    object.AddComponent<RectTransform>().SetRegion(region);
    object.AddComponent<Image>().SetColor(color);
    return object;
}

Text& Label(World& world, SceneObject& parent, const std::string& words, UiRect region, float size, Color ink) {
    SceneObject& object = world.CreateObject("Label", &parent);
    object.AddComponent<RectTransform>().SetRegion(region);
    Text& text = object.AddComponent<Text>();
    text.SetText(words);
    text.SetAutoSize(10, size);
    text.verticalAlign = TextVerticalAlign::Middle;
    text.overflow = TextOverflow::Ellipsis;
    text.SetColor(ink);
    return text;
}

void Build(World& world, bool chinese) {
    SceneObject& root = world.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    Box(world, root, "Shade", {0, 0, 1, 1}, {0.08f, 0.06f, 0.05f, 0.9f});
    SceneObject& sheet = Box(world, root, "Sheet", {0.2f, 0.08f, 0.6f, 0.84f}, Paper);
    Box(world, sheet, "Stripe", {0, 0.86f, 1, 0.02f}, Accent);
    Text& title = Label(world, sheet, chinese ? "<b>暂停 · 第三班</b>" : "<b>PAUSED · SHIFT 3</b>",
                        {0.06f, 0.88f, 0.88f, 0.1f}, 34, Ink);
    title.characterSpacing = 8;
    Label(world, sheet,
          chinese ? "余额：1 250,50 ₽ · 已削土豆 12 个" : "Balance: 1,250.50 ₽ · 12 potatoes peeled",
          {0.06f, 0.76f, 0.88f, 0.08f}, 20, Ink);
    const char* english[] = {"Resume the shift", "Settings · 设置", "Save and leave to the main menu"};
    const char* zh[] = {"继续值班", "设置 · Settings", "保存并返回主菜单"};
    for (int i = 0; i < 3; ++i) {
        SceneObject& button = Box(world, sheet, "Button", {0.1f, 0.52f - 0.15f * float(i), 0.8f, 0.12f},
                                  i == 0 ? Accent : Color{0.33f, 0.23f, 0.14f, 1});
        button.AddComponent<Button>();
        Label(world, button, chinese ? zh[i] : english[i], {0.05f, 0.05f, 0.9f, 0.9f}, 24, {1, 0.92f, 0.8f, 1}).align =
            TextAlign::Center;
    }
    Label(world, sheet, chinese ? "按 <color=#a8211a>Esc</color> 返回" : "Press <color=#a8211a>Esc</color> to go back",
          {0.06f, 0.02f, 0.88f, 0.06f}, 16, Ink);
}
}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const IVec2 sizes[] = {{1280, 720}, {1280, 800}, {2400, 1080}};
    for (const IVec2& size : sizes) {
        for (bool chinese : {false, true}) {
            std::string failure;
            auto window = Window::Open({"shots", size}, failure);
            if (!window) {
                std::fprintf(stderr, "%s\n", failure.c_str());
                return 1;
            }
            GlRenderDevice device;
            World world;
            InputSystem input;
            UiSystem ui(input);
            UiDeviceDrawer drawer(device);
            ui.SetDrawer(&drawer);
            world.AddSystem(ui, SystemPhase::Draw);
            UiScreen::Set(window->DrawableSize(), 0, {0, 0, float(size.x), float(size.y)});
            Build(world, chinese);
            device.BindTarget(0, {0, 0, size.x, size.y});
            const Color clear{0.2f, 0.25f, 0.3f, 1};
            device.Clear(&clear, true);
            world.RunFrame();
            RenderImage image{window->DrawableSize(), device.ReadPixels({0, 0, size.x, size.y})};
            const std::string path =
                fmt::format("{}/panel_{}x{}_{}.png", folder, size.x, size.y, chinese ? "zh" : "en");
            Screenshot::WritePng(path, image);
            std::printf("%s draw calls %d\n", path.c_str(), drawer.LastDrawCalls());
        }
    }
    return 0;
}
