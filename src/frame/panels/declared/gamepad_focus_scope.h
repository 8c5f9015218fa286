// A focus scope for one page of a panel (an on-screen keyboard, a prompt inside a panel). Declared so
// that content naming it is understood; it carries its data and does nothing in this build.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/selectable.h"

class GamepadFocusScope : public Component {
public:
    Ref<Selectable> firstSelected;  ///< Selected when the page gains focus; empty: the first usable control.
    AUTHORED(GamepadFocusScope, firstSelected)
};
