// One plain page of the main menu (main, credits, quit, difficulty, new shift), shown by activating its
// object. It names the control that a gamepad selects, and that Enter presses, when the page shows.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/selectable.h"

class MenuPage : public Component {
public:
    Ref<Selectable> firstSelected;  ///< Empty: the first usable control of the page.
    AUTHORED(MenuPage, firstSelected)
};
