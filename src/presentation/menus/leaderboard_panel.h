// The records panel opened from the main menu. The boards have no live data; the panel shows its
// authored layout and closes through its back button, which is also what a gamepad selects first.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "frame/panels/ui_panel.h"

class LeaderboardPanel : public UIPanel {
public:
    static constexpr int BoardCount = 3;
    enum class Board : int { ShiftNormal = 0, ShiftHard = 1, Manual = 2 };

    Ref<Button> backButton;
    AUTHORED_EXTENDS(LeaderboardPanel, UIPanel, backButton)

    SceneObject* FirstSelectedControl() const override;

private:
    void Wake() override;
    void Destroyed() override;

    Subscription _back;
};
