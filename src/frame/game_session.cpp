#include "frame/game_session.h"

#include "frame/data_only/ui_text.h"

void GameDifficulty::SetCurrent(Difficulty value) {
    const Difficulty sanitized = Sanitize(value);
    if (s_current == sanitized) return;
    s_current = sanitized;
    s_changed.Raise();
}

void GameDifficulty::SwitchHardToNormal() {
    if (s_current != Difficulty::Hard) return;
    SetCurrent(Difficulty::Normal);
}

const LocalizedString& GameDifficulty::Name() {
    return s_current == Difficulty::Hard ? UIText::DifficultyHard : UIText::DifficultyNormal;
}
