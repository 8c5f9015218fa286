/*
 * Chooses between two authored pile sizes by asking for the current difficulty on each call; every
 * difficulty except Hard gets the ordinary one.
 */
#include "progression/story/data_only/snow_storm.h"

#include "frame/game_session.h"

int32_t SnowStorm::PileAfterStorm() const {
    return GameDifficulty::Current() == Difficulty::Hard ? hardPileAfterStorm : pileAfterStorm;
}
