// The identifiers of quest pages and the kinds of what their objectives measure and pay. The numbers
// are stored in saves and never change.
#pragma once

#include "engine/scene/authored.h"

#include <cstdint>
#include <string_view>

enum class QuestId : uint8_t {
    FirstPeels = 0,
    Deliver = 1,
    BucketRun = 2,
    FindTheKey = 3,
    Packaging = 4,
    SackFactory = 5,
    SteadyHands = 6,
    CrankMachine = 7,
    BigHaul = 8,
    Marathon = 9,
    Automation = 10,
    Master = 11,
    Reveille = 12,
    FirstCut = 13,
    WarmUp = 14,
    FirstUpgrade = 15,
    Workbench = 16,
    SnowedIn = 17,
    CrankFull = 18,
    SackRun = 19,
    FullLine = 20,
    Cableway = 21,
    SackGantry = 22,
    FasterWire = 23,
    TheClaw = 24,
    Autopilot = 25,
    SteelKnife = 26,
    BiggerHands = 27,
    HandsToWork = 28,
};

ENUM_NAMES(QuestId, FirstPeels, Deliver, BucketRun, FindTheKey, Packaging, SackFactory, SteadyHands, CrankMachine,
           BigHaul, Marathon, Automation, Master, Reveille, FirstCut, WarmUp, FirstUpgrade, Workbench, SnowedIn,
           CrankFull, SackRun, FullLine, Cableway, SackGantry, FasterWire, TheClaw, Autopilot, SteelKnife, BiggerHands,
           HandsToWork)

/// What an objective measures. Cumulative kinds read a shift counter, event counters count while their
/// page is active, state kinds read the world now.
enum class ObjectiveKind : uint8_t {
    PeelCount = 0,
    SellCount = 1,
    EarnMoney = 2,  ///< Hundredths of a ruble.
    SackCount = 3,
    BucketCarried = 4,
    UpgradeOwned = 5,
    HiddenItemFound = 6,
    MachinePeeled = 7,
    BossPeeled = 8,
    SackRipped = 9,
    PeelStarted = 10,
    ZoneReached = 11,
    Flag = 12,
    LetterRead = 13,
};

ENUM_NAMES(ObjectiveKind, PeelCount, SellCount, EarnMoney, SackCount, BucketCarried, UpgradeOwned, HiddenItemFound,
           MachinePeeled, BossPeeled, SackRipped, PeelStarted, ZoneReached, Flag, LetterRead)

enum class RewardKind : uint8_t { Money = 0, UpgradeLevel = 1, Peels = 2 };

ENUM_NAMES(RewardKind, Money, UpgradeLevel, Peels)

/// The enumeration value's name as content writes it; empty for a number that names none.
template <typename E>
constexpr std::string_view EnumName(E value) {
    for (const auto& [name, entry] : EnumNames<E>::Values) {
        if (entry == value) return name;
    }
    return {};
}

constexpr bool IsCumulative(ObjectiveKind kind) {
    const auto bit = static_cast<unsigned>(kind);
    return bit < 10 && ((0x287u >> bit) & 1u) != 0;
}

constexpr bool IsEventCounter(ObjectiveKind kind) {
    const auto bit = static_cast<unsigned>(kind);
    return bit <= 10 && ((0x418u >> bit) & 1u) != 0;
}
