// The records panel opened from the main menu. The boards have no live data; the panel shows its
// authored layout (whose fields it keeps in `LeaderboardLayout`, unread) and closes through its back
// button, which is also what a gamepad selects first.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "frame/panels/ui_panel.h"
#include "presentation/menus/data_only/leaderboard_layout.h"

class LeaderboardPanel : public UIPanel, public LeaderboardLayout {
public:
    static constexpr int BoardCount = 3;
    enum class Board : int { ShiftNormal = 0, ShiftHard = 1, Manual = 2 };

    Ref<Button> backButton;
    AUTHORED_EXTENDS_WITH(LeaderboardPanel, UIPanel, LeaderboardLayout, backButton)

    SceneObject* FirstSelectedControl() const override;
    bool WearsPhoneSkin() const override { return true; }

private:
    void Wake() override;
    void Destroyed() override;

    Subscription _back;
};
