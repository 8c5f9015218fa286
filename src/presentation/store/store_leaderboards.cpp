/*
 * Keeps one local best time per difficulty in the preferences, where lower is better. Submit
 * rounds the play time, compares it with the stored best and saves an improvement, while board
 * requests are answered at once with an empty list.
 */
#include "presentation/store/store_leaderboards.h"

#include "engine/core/preferences.h"

#include <cfenv>
#include <cmath>
#include <limits>

std::string_view StoreLeaderboards::PrefKey(Difficulty difficulty) {
    return difficulty == Difficulty::Hard ? BestShiftHardPref : BestShiftPref;
}

std::string_view StoreLeaderboards::ShiftTimeFor(Difficulty difficulty) {
    return difficulty == Difficulty::Hard ? ShiftTimeHard : ShiftTime;
}

int32_t StoreLeaderboards::BestShiftSecondsFor(Difficulty difficulty) {
    const int32_t stored = Preferences::Main().GetInt(PrefKey(difficulty), 0);
    return stored > 0 ? stored : 0;
}

int32_t StoreLeaderboards::RecordedSeconds(double playSeconds) {
    // The default rounding mode rounds halves to the even neighbour.
    const double rounded = std::nearbyint(playSeconds);
    // Written as a negation so that NaN, which fails every comparison, also ends up here. A time
    // of 0.4 rounds to 0 and is recorded as 1.
    if (!(rounded >= 1) || rounded > std::numeric_limits<int32_t>::max()) return 1;
    return static_cast<int32_t>(rounded);
}

void StoreLeaderboards::Submit(double playSeconds) {
    const std::string_view key = PrefKey(GameDifficulty::Current());
    const int32_t seconds = RecordedSeconds(playSeconds);
    const int32_t best = Preferences::Main().GetInt(key, 0);
    // A stored value below 1 counts as no record. With a best of 90, another 90 is dropped and 89
    // is saved.
    if (best >= 1 && seconds >= best) return;
    Preferences::Main().SetInt(key, seconds);
    Preferences::Main().Save();
}

void StoreLeaderboards::Request(std::string_view, Scope, const EntriesHandler& onEntries) {
    if (onEntries) onEntries({});
}
