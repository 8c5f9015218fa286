/*
 * Opens SDL windows with the video driver chosen through the environment and checks both outcomes:
 * a null window with a one-line reason, or a window whose context and size match the settings.
 */
#include "engine/host/window.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// A null driver clears the variable, so a choice left by an earlier test in this process does not
// carry over.
void UseDriver(const char* driver) {
    if (driver)
        setenv("SDL_VIDEODRIVER", driver, 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}
}  // namespace

TEST(GlWindowTest, WithoutADisplayOpeningFailsWithOneLineSayingSo) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    UseDriver(nullptr);
    std::string failure;
    EXPECT_EQ(Window::Open({}, failure), nullptr);
    EXPECT_TRUE(failure.starts_with("no display")) << failure;
    EXPECT_EQ(failure.find('\n'), std::string::npos);
}

TEST(GlWindowTest, OffscreenWindowHasAnOpenGlEs3ContextOfTheAskedSize) {
    UseDriver("offscreen");
    std::string failure;
    WindowSettings settings;
    settings.size = {320, 200};
    auto window = Window::Open(settings, failure);
    ASSERT_NE(window, nullptr) << failure;
    EXPECT_EQ(window->Driver(), "offscreen");
    EXPECT_EQ(window->DrawableSize(), IVec2(320, 200));
    EXPECT_TRUE(window->ContextDescription().starts_with("OpenGL ES 3")) << window->ContextDescription();
    EXPECT_FALSE(window->VSync());
}
