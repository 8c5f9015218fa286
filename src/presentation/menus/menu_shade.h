// A dark veil over the shift behind the menu panels: shown while any of its panels is open, so that a
// panel reads on its own and the HUD behind it does not crowd its edges.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "frame/panels/ui_panel.h"

#include <vector>

class MenuShade : public Component {
public:
    Ref<Image> veil;                   ///< Stretched over the canvas, below the panels.
    std::vector<Ref<UIPanel>> panels;  ///< Any of them open shows the veil.
    AUTHORED(MenuShade, veil, panels)

    bool AnyOpen() const;

private:
    void Wake() override { Frame(); }
    void Frame() override;
};
