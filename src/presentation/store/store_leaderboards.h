// The store platform's leaderboards, answered locally: every board is empty and unavailable. The one
// real record is the player's best shift time, in whole seconds, kept per difficulty in the preferences.
#pragma once

#include "frame/game_session.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class StoreLeaderboards {
public:
    static constexpr std::string_view ShiftTime = "shift_time";
    static constexpr std::string_view ShiftTimeHard = "shift_time_hard";
    static constexpr std::string_view ManualPeeled = "manual_peeled";
    static constexpr std::string_view BestShiftPref = "ending.best_shift_seconds";
    static constexpr std::string_view BestShiftHardPref = "ending.best_shift_seconds_hard";
    static constexpr int32_t TopCount = 10;
    static constexpr int32_t AroundBefore = 4;
    static constexpr int32_t AroundAfter = 5;

    enum class Scope : int32_t { Global = 0, Friends = 1 };

    struct Entry {
        Entry(int32_t rank, std::string name, int32_t score, bool isUser, uint64_t storeId)
            : Rank(rank), Name(std::move(name)), Score(score), IsUser(isUser), StoreId(storeId) {}
        const int32_t Rank;
        const std::string Name;
        const int32_t Score;
        const bool IsUser;
        const uint64_t StoreId;
    };
    using EntriesHandler = std::function<void(std::vector<Entry>)>;

    static bool Available() { return false; }
    /// The stored best time for the difficulty in force; 0 when there is none.
    static int32_t BestShiftSeconds() { return BestShiftSecondsFor(GameDifficulty::Current()); }
    static int32_t BestShiftSecondsFor(Difficulty difficulty);
    static std::string_view ShiftTimeFor(Difficulty difficulty);
    static bool IsTimeBoard(std::string_view name) { return name == ShiftTime || name == ShiftTimeHard; }
    /// Records a finished shift of `playSeconds` on the difficulty in force when it beats the stored best.
    static void Submit(double playSeconds);
    static int32_t TotalEntries(std::string_view) { return 0; }
    /// Calls back at once with an empty list; nothing without a callback.
    static void Request(std::string_view name, const EntriesHandler& onEntries) {
        Request(name, Scope::Global, onEntries);
    }
    static void Request(std::string_view name, Scope scope, const EntriesHandler& onEntries);

    /// The whole seconds a play time is recorded as: halves to even, never below 1.
    static int32_t RecordedSeconds(double playSeconds);

private:
    static std::string_view PrefKey(Difficulty difficulty);
};
