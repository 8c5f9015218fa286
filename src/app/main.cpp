// The program: reads its options, opens the window, runs the game until it is asked to quit.
#include "app/game.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/engine.h"
#include "engine/scene/content_files.h"
#include "engine/scene/world.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
constexpr const char* Usage = R"(usage: marvolk [--phone] [--headless] [--frames N] [-screen-width N] [-screen-height N]
                [-screen-fullscreen 0|1] [-windowed]

  --phone              play as a phone shows it: the mouse is one finger, Escape is the back button
  --headless           run without a window, drawing and sound (for tests)
  --frames N           quit after N frames
  -screen-width N      window width in pixels; -screen-height N likewise
  -screen-fullscreen   1 for full screen, 0 for a window; -windowed is the same as 0
  --help               this text
)";

// Accepts a whole decimal number, with a sign if given, and leaves `value` alone on failure. "12"
// passes; "12x" stops at the x and fails, and an empty text fails because strtoll has not moved
// past its start.
bool ParseNumber(const char* text, int64_t& value) {
    char* end = nullptr;
    const long long parsed = std::strtoll(text, &end, 10);
    if (!end || *end != '\0' || end == text) return false;
    value = parsed;
    return true;
}

/// Fills `options`; returns 0 to go on, or the exit code.
int ParseOptions(int argc, char** argv, ApplicationOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        int64_t number = 0;
        if (argument == "--help" || argument == "-h") {
            std::fputs(Usage, stdout);
            // Negative so that it differs from 0, which means go on; main turns it into a
            // successful exit.
            return -1;
        } else if (argument == "--phone") {
            options.profile = HostProfile::Phone;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "-windowed") {
            // There is no other place that needs a value here, so this option takes none, unlike
            // -screen-fullscreen.
            options.window.fullscreen = false;
        } else if (hasValue && ParseNumber(argv[i + 1], number) &&
                   (argument == "--frames" || argument == "-screen-width" || argument == "-screen-height" ||
                    argument == "-screen-fullscreen")) {
            // Steps over the value just parsed, which would otherwise be read as the next option.
            // An option whose value is absent or not a number never gets here: it ends in the
            // unknown-option branch with exit code 2.
            ++i;
            if (argument == "--frames") options.frameLimit = number;
            // A width or height of zero or less is consumed but ignored, so the size set before it
            // stays.
            if (argument == "-screen-width" && number > 0) options.window.size.x = static_cast<int>(number);
            if (argument == "-screen-height" && number > 0) options.window.size.y = static_cast<int>(number);
            if (argument == "-screen-fullscreen") options.window.fullscreen = number != 0;
        } else {
            std::fprintf(stderr, "marvolk: unknown option '%s'\n%s", argument.c_str(), Usage);
            return 2;
        }
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    Window::PrepareProcess();
    ApplicationOptions options;
    // A non-zero code ends the program before any window is opened: -1 from --help becomes exit
    // code 0, and 2 stays 2.
    if (const int code = ParseOptions(argc, argv, options)) return code < 0 ? 0 : code;

    Log::Info("Reading content from {} and {}.", ContentFiles::Root().string(), ContentFiles::Generated().string());
    Application application(options);
    std::string failure;
    if (!application.Open(failure)) {
        std::fprintf(stderr, "marvolk: %s\n", failure.c_str());
        return 1;
    }
    int code = 0;
    {
        // The inner block ends the engine first and the world second, in reverse order of
        // declaration, while the application that the engine points to still exists. `code` is
        // declared outside so that it outlives them.
        World world;
        Engine engine(world, &application, options.profile, options.headless);
        if (Game::Start(world, {})) {
            application.Run(world);
        } else {
            Log::Error("The first scene could not be loaded.");
            code = 1;
        }
    }
    return code;
}
