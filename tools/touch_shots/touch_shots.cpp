// Draws the touch layer of the real gameplay scene on a phone, in both languages, at 16:9 and at 20:9 with
// the notch: walking, at the workbench, the layout editor, help and the journal, each written as a PNG so
// that a person can look at the layer without a phone: marvolk_touch_shots FOLDER.
#include "app/game.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/host/window.h"
#include "engine/locale/localization.h"
#include "engine/render/gl_render_device.h"
#include "engine/render/screenshot.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_device_drawer.h"
#include "engine/ui/ui_screen.h"
#include "frame/input/touch/touch_control_overlay.h"
#include "frame/input/touch/touch_shift_link.h"
#include "frame/player/player.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {
/// A shift in the state a picture asks for: at the bench, or walking with the bucket and a potato in flight.
struct PictureShift : TouchShiftLink {
    // Set once per picture, before the link is published. It decides both the bench state and
    // whether a potato is in flight.
    bool peeling = false;
    bool IsPeeling() const override { return peeling; }
    bool BucketAvailable() const override { return true; }
    int HandPotatoesInFlight() const override { return peeling ? 0 : 1; }
    // The same fixed readings come back whatever `peeling` says, so pictures can be compared from
    // run to run.
    std::optional<TouchPeelState> PeelState() const override {
        TouchPeelState state{0.4125f, 0.97f, 0.02f, 0.081f, 0.9f, 1, 40, TouchPeelState::Price{1000, 0.9, 1, 1}};
        return state;
    }
    std::optional<TouchJournalPage> ActivePage() const override {
        return TouchJournalPage{
            "Reveille", "Read the directive on the desk.", 0, 9, {{"Read the directive  0/1", false}}};
    }
};

// `name` becomes part of the file name, so it must be unique among the views. An empty `open`
// leaves the layer as it starts.
struct View {
    const char* name;
    bool peeling;
    std::function<void(TouchControlOverlay&)> open;
};

// Moves the caller's clock on before each frame, so every frame sees a step of 1/60 second however
// long it really takes; three frames make 0.05 seconds.
void RunFrames(World& world, double& now, int frames) {
    for (int i = 0; i < frames; ++i) {
        now += 1.0 / 60;
        world.RunFrame();
    }
}

bool Shoot(const std::string& folder, IVec2 size, bool chinese, const View& view) {
    std::string failure;
    auto window = Window::Open({"touch shots", size}, failure);
    if (!window) return std::fprintf(stderr, "%s\n", failure.c_str()), false;
    double now = 0;
    Time::Reset();
    // The clock reads `now` by reference, so time passes only when RunFrames adds to it.
    Time::SetRealClock([&] { return now; });
    PictureShift shift;
    shift.peeling = view.peeling;
    // Published before the world exists and withdrawn after the world is gone, so code running in
    // the scene finds a link throughout.
    TouchShiftLink::Set(&shift);
    GlRenderDevice device;
    bool written = false;
    {
        // The inner scope ends the drawer, engine and world while the window, device and shift
        // they rely on are still alive.
        World world;
        Engine engine(world, nullptr, HostProfile::Phone, true);
        engine.SetScreen(window->DrawableSize(), 0);
        UiDeviceDrawer drawer(device);
        engine.Ui().SetDrawer(&drawer);
        if (Game::Start(world, {"Gameplay"})) {
            Localization::Main().SelectLocale(chinese ? "zh-Hans" : "en");
            TouchControlOverlay* overlay = world.Find<TouchControlOverlay>();
            RunFrames(world, now, 3);
            if (view.open) view.open(*overlay);
            // Bound and cleared after the warm-up frames, so the picture holds just the one frame
            // drawn next, with the view already open.
            device.BindTarget(0, {0, 0, size.x, size.y});
            const Color clear{0.18f, 0.22f, 0.27f, 1};
            device.Clear(&clear, true);
            RunFrames(world, now, 1);
            RenderImage image{window->DrawableSize(), device.ReadPixels({0, 0, size.x, size.y})};
            // Size and language are part of the name, as in touch_walk_1280x720_en.png, so no
            // picture of a run overwrites another.
            const std::string path =
                fmt::format("{}/touch_{}_{}x{}_{}.png", folder, view.name, size.x, size.y, chinese ? "zh" : "en");
            written = Screenshot::WritePng(path, image);
            std::printf("%s\n", path.c_str());
        }
        // The drawer is destroyed before the engine, being declared later, so the interface must
        // let go of it first.
        engine.Ui().SetDrawer(nullptr);
    }
    TouchShiftLink::Set(nullptr);
    return written;
}
}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    // The final 0 keeps a video driver already set in the environment; otherwise no visible window
    // is needed.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const View views[] = {{"walk", false, nullptr},
                          {"workbench", true, nullptr},
                          {"editor", false, [](TouchControlOverlay& o) { o.BeginLayoutEdit(); }},
                          {"editor_workbench", true, [](TouchControlOverlay& o) { o.BeginLayoutEdit(); }},
                          {"help", false, [](TouchControlOverlay& o) { o.OpenHelp(); }},
                          {"journal", false, [](TouchControlOverlay& o) { o.OpenJournal(); }}};
    bool ok = true;
    // Two sizes, two languages and six views make 24 pictures. Shoot stands before `&& ok`, so one
    // failure does not stop the rest.
    for (const IVec2& size : {IVec2{1280, 720}, IVec2{2400, 1080}})
        for (bool chinese : {false, true})
            for (const View& view : views) ok = Shoot(folder, size, chinese, view) && ok;
    return ok ? 0 : 1;
}
