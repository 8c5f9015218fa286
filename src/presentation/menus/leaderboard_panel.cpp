/*
 * Ties the back button's click to Close from Wake until Destroyed; without that button, the first
 * selection falls back to UIPanel's choice.
 */
#include "presentation/menus/leaderboard_panel.h"

void LeaderboardPanel::Wake() {
    UIPanel::Wake();
    if (Button* back = backButton.Get()) _back = back->onClick.Subscribe([this] { Close(); });
}

void LeaderboardPanel::Destroyed() {
    _back.Reset();
    UIPanel::Destroyed();
}

SceneObject* LeaderboardPanel::FirstSelectedControl() const {
    if (Button* back = backButton.Get()) return &back->Owner();
    return UIPanel::FirstSelectedControl();
}
