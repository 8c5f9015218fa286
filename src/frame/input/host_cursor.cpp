/*
 * Sets the host's mouse capture from the player's wish, the host profile and the open menus, and
 * touches nothing while no engine exists.
 */
#include "frame/input/host_cursor.h"

#include "engine/host/application.h"
#include "engine/host/engine.h"
#include "frame/input/menu_latch.h"

void HostCursor::Apply(bool wish) {
    if (!Engine::Exists()) return;
    InputEvents& host = Engine::Current().HostInput();
    if (host.Profile() == HostProfile::Phone) {
        host.SetCursorShown(false);
        return;
    }
    Follow(wish);
}

void HostCursor::Follow(bool wish) {
    if (!Engine::Exists() || Engine::Current().IsPhone()) return;
    // An open menu overrides the wish without changing it, so a later call captures the mouse
    // again once the menus are closed.
    Engine::Current().HostInput().SetMouseCaptured(wish && !MenuLatch::AnyMenuOpen());
}

void HostCursor::Release() {
    if (Engine::Exists()) Engine::Current().HostInput().SetMouseCaptured(false);
}

void HostCursor::HookFocus(std::function<void()> reapply) {
    // Dropping the earlier subscription first leaves one callback at most, and none without an
    // application.
    s_focus.Reset();
    if (Application* application = Application::Current()) {
        s_focus = application->FocusChanged().Subscribe([reapply = std::move(reapply)](bool focused) {
            if (focused) reapply();
        });
    }
}
