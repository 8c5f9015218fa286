#include "frame/game_session.h"

#include "engine/scene/world.h"
#include "frame/data_only/ui_text.h"
#include "frame/shift_saving.h"

void GameDifficulty::SetCurrent(Difficulty value) {
    const Difficulty sanitized = Sanitize(value);
    if (s_current == sanitized) return;
    s_current = sanitized;
    s_changed.Raise();
}

void GameDifficulty::SwitchHardToNormal() {
    if (s_current != Difficulty::Hard) return;
    SetCurrent(Difficulty::Normal);
    // The slot on disk holds the easier shift at once; a refusal only leaves its reason.
    if (!World::Exists()) return;
    if (IShiftSaving* saves = World::Current().Find<IShiftSaving>()) saves->TrySave();
}

const LocalizedString& GameDifficulty::Name(Difficulty difficulty) {
    return difficulty == Difficulty::Hard ? UIText::DifficultyHard : UIText::DifficultyNormal;
}
