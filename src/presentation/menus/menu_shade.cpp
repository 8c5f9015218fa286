/*
 * Sets the veil only when its state differs from AnyOpen; a missing veil or unset panel is
 * skipped.
 */
#include "presentation/menus/menu_shade.h"

#include <algorithm>

bool MenuShade::AnyOpen() const {
    return std::any_of(panels.begin(), panels.end(),
                       [](const Ref<UIPanel>& panel) { return panel && panel->IsOpen(); });
}

void MenuShade::Frame() {
    Image* image = veil.Get();
    if (image && image->IsEnabled() != AnyOpen()) image->SetEnabled(AnyOpen());
}
