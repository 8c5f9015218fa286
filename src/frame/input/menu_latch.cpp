/*
 * Collects the actions seen pressed while a menu is open and drops each one once it is released;
 * the queries read the stored result, so Tick has to run before them.
 */
#include "frame/input/menu_latch.h"

#include "engine/input/input_action_map.h"
#include "frame/modal_panels.h"
#include "frame/panels/ui_focus.h"

#include <algorithm>

bool MenuLatch::AnyMenuOpen() { return UIFocus::AnyOpen() || ModalPanels::AnyOpen(); }

void MenuLatch::Tick(const InputActionMap& map, int64_t frame) {
    const bool open = AnyMenuOpen();
    if (_frame == frame && open == _open) return;
    _open = open;
    _frame = frame;
    // _wasOpen holds the previous evaluation, so the first one after closing still latches keys
    // held down then.
    if (_open || _wasOpen) {
        for (const auto& action : map.Actions())
            if (action->IsPressed() && !IsLatched(action.get())) _latched.push_back(action.get());
    }
    _wasOpen = _open;
    std::erase_if(_latched, [](const InputAction* action) { return !action->IsPressed(); });
}

bool MenuLatch::IsLatched(const InputAction* action) const {
    return action && std::find(_latched.begin(), _latched.end(), action) != _latched.end();
}
