// Draws the interface sheets in both languages at the screen sizes the game supports and writes each as
// a PNG, so that a person can look at the interface without playing: marvolk_ui_shots FOLDER. The
// sheets (beside this file) are assembled from the templates in content/templates/ui/, as a screen is;
// the first control is shown selected and the third under the pointer.
#include "app/game.h"
#include "engine/core/file_system.h"
#include "engine/host/window.h"
#include "engine/input/input_system.h"
#include "engine/locale/localization.h"
#include "engine/render/camera_view.h"
#include "engine/render/gl_render_device.h"
#include "engine/render/screenshot.h"
#include "engine/scene/content_files.h"
#include "engine/scene/template.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_device_drawer.h"
#include "engine/ui/ui_event_router.h"
#include "engine/ui/ui_screen.h"
#include "engine/ui/ui_system.h"
#include "frame/panels/android_menu_skin.h"
#include "frame/panels/ui_panel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
struct Sheet {
    const char* name;
    const char* selected;  ///< The control shown selected, by path from the sheet's root.
    const char* hovered;   ///< The control shown under the pointer.
    const char* marked;    ///< An object switched on to show a state (the active tab); may be null.
    bool world;
    bool phone;  ///< Drawn as the phone shows it: a notch, and the panel in its touch skin.
    const char* shot;
};

const Sheet Sheets[] = {
    {"pause", "Pause/Resume", "Pause/Saves", nullptr, false, false, "pause"},
    {"pause", "Pause/Resume", "Pause/Saves", nullptr, false, true, "pause_phone"},
    {"settings", "Settings/Tabs/Language", "Settings/Input hints/Toggle", "Settings/Tabs/Language/Active", false, false,
     "settings"},
    {"world", "Notice/Buy", "Notice/Level", nullptr, true, false, "world"},
};

SceneObject* Build(const Sheet& sheet) {
    const std::string path = std::string(MARVOLK_UI_SHEETS) + "/" + sheet.name + ".json";
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    ContentValue root = ContentValue::Parse(text.str(), error);
    if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return nullptr;
    }
    return Templates::Instantiate(Template(path, std::move(root)));
}

void ShowStates(SceneObject& root, const Sheet& sheet) {
    if (SceneObject* selected = root.Find(sheet.selected); selected && UiEventRouter::Current())
        UiEventRouter::Current()->SetSelected(selected);
    if (SceneObject* hovered = root.Find(sheet.hovered)) {
        if (Selectable* control = hovered->GetComponent<Selectable>()) control->OnPointerEnter({});
    }
    if (SceneObject* marked = sheet.marked ? root.Find(sheet.marked) : nullptr) marked->SetActive(true);
    if (UIPanel* panel = sheet.phone ? root.GetComponentInChildren<UIPanel>() : nullptr)
        AndroidMenuSkin::SkinNow(panel->Owner());
}

/// A camera standing in front of the board, at eye height.
Mat4 WorldView(IVec2 size) {
    CameraView camera;
    camera.position = {-0.2f, 1.6f, -1.6f};
    camera.rotation = Math::Euler(8, 0, 0);
    return camera.ViewProjection(size);
}

bool Shoot(const Sheet& sheet, IVec2 size, bool chinese, const std::string& folder) {
    std::string failure;
    auto window = Window::Open({"shots", size}, failure);
    if (!window) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return false;
    }
    GlRenderDevice device;
    World world;
    InputSystem input;
    UiSystem ui(input);
    UiDeviceDrawer drawer(device);
    ui.SetDrawer(&drawer);
    world.AddSystem(ui, SystemPhase::Draw);
    if (sheet.world) ui.SetWorldView(WorldView(size));
    const float notch = sheet.phone ? std::round(float(size.x) * 0.04f) : 0.0f;
    UiScreen::Set(window->DrawableSize(), sheet.phone ? 400 : 0, {notch, 0, float(size.x) - notch, float(size.y)});
    Localization::Main().SelectLocale(chinese ? "zh-Hans" : "en");
    SceneObject* root = Build(sheet);
    if (!root) return false;
    world.RunFrame();
    ShowStates(*root, sheet);
    device.BindTarget(0, {0, 0, size.x, size.y});
    const Color clear = sheet.world ? Color{0.16f, 0.21f, 0.3f, 1} : Color{0.2f, 0.25f, 0.3f, 1};
    device.Clear(&clear, true);
    world.RunFrame();
    RenderImage image{window->DrawableSize(), device.ReadPixels({0, 0, size.x, size.y})};
    const std::string path =
        fmt::format("{}/{}_{}x{}_{}.png", folder, sheet.shot, size.x, size.y, chinese ? "zh" : "en");
    Screenshot::WritePng(path, image);
    std::printf("%s draw calls %d\n", path.c_str(), drawer.LastDrawCalls());
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Game::RegisterOnce();
    Localization::Main().LoadFolder(FileSystem::Disk(), ContentFiles::Root() / "text");
    const IVec2 sizes[] = {{1280, 720}, {1280, 800}, {2400, 1080}};
    for (const Sheet& sheet : Sheets)
        for (const IVec2& size : sizes)
            for (bool chinese : {false, true})
                if (!Shoot(sheet, size, chinese, folder)) return 1;
    return 0;
}
