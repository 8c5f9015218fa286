// The rectangle that a focus frame wraps while its object is selected. Declared so that content naming it
// is understood; no focus frame reads it in this build.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_box.h"

class UIFocusTarget : public Component {
public:
    Ref<UiBox> rect;  ///< Empty: the parent's rectangle.
    AUTHORED(UIFocusTarget, rect)
};
