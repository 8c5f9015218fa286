// The facts that outlive a scene change: the hand-over from the main menu to the shift, and the
// difficulty in force with its rules.
#pragma once

#include "engine/core/event.h"

#include <cstdint>

enum class Difficulty : uint8_t { Normal = 0, Easy = 1, Hard = 2 };

/// Written by the main menu, consumed by the save manager when the shift scene starts.
struct GameSession {
    static inline bool StartFresh = false;
    static inline int32_t PendingLoadSlot = -1;  ///< Slot to restore; -1 for none.
    static inline Difficulty PendingDifficulty = Difficulty::Normal;
};

/// The difficulty in force. `Easy` is never kept: anything but `Hard` is stored as `Normal`.
struct LocalizedString;

class GameDifficulty {
public:
    static constexpr float HardIncome = 0.5f;

    static Difficulty Current() { return s_current; }
    /// Stores the sanitised value and raises `Changed` only when it differs.
    static void SetCurrent(Difficulty value);
    static Difficulty Sanitize(Difficulty value) {
        return value == Difficulty::Hard ? Difficulty::Hard : Difficulty::Normal;
    }
    static float IncomeMultiplier() { return s_current == Difficulty::Hard ? HardIncome : 1.0f; }
    static bool NoPeelForgiveness() { return s_current == Difficulty::Hard; }
    /// A difficulty's name as the player reads it: `Hard`'s, or `Normal`'s for any other value.
    static const LocalizedString& Name(Difficulty difficulty);
    /// The settings menu's one-way switch: Hard becomes Normal; nothing happens on Normal.
    static void SwitchHardToNormal();

    static Event<>& Changed() { return s_changed; }

private:
    static inline Difficulty s_current = Difficulty::Normal;
    static inline Event<> s_changed;
};
