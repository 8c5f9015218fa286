// The identifiers of upgrades. The numbers are stored in saves and never change.
#pragma once

#include "engine/scene/authored.h"

#include <cstdint>
#include <string_view>

enum class UpgradeId : uint8_t {
    AutoRotate = 0,
    BladeWidth = 1,
    Stamina = 2,
    Income = 3,
    AutoHold = 4,
    PeelThreshold = 5,
    SecondKnife = 6,
    PolePeel = 7,
    ToolVacuum = 8,
    ToolBucket = 9,
    ToolWheelbarrow = 10,
    CarryCapacity = 11,
    KnifeRusty = 12,
    KnifeSteel = 13,
    KnifePeeler = 14,
    TremorTreatment = 15,
    CoughMedicine = 16,
    MoveSpeed = 17,
    Sprint = 18,
    Crouch = 19,
    Packaging = 20,
    TableTier = 21,
    MachineCrank = 22,
    MachineAuto = 23,
    DoubleValue = 24,
    MusclePeel = 25,
    T34Bucket = 26,
    Flamethrower = 27,
    MachineGantry = 28,
    MachinePool = 29,
    MachineCableway = 30,
    SackLimit = 31,
    MachineClawAuto = 32,
    MachineClaw = 33,
    DogFood = 34,
    DogTreat = 35,
    WaterChannelSpeed = 36,
    QuitSmoking = 37,
    MachineOverclock = 38,
    Coat = 39,
    ComboBonus = 40,
    ComboTime = 41,
};

ENUM_NAMES(UpgradeId, AutoRotate, BladeWidth, Stamina, Income, AutoHold, PeelThreshold, SecondKnife, PolePeel,
           ToolVacuum, ToolBucket, ToolWheelbarrow, CarryCapacity, KnifeRusty, KnifeSteel, KnifePeeler, TremorTreatment,
           CoughMedicine, MoveSpeed, Sprint, Crouch, Packaging, TableTier, MachineCrank, MachineAuto, DoubleValue,
           MusclePeel, T34Bucket, Flamethrower, MachineGantry, MachinePool, MachineCableway, SackLimit, MachineClawAuto,
           MachineClaw, DogFood, DogTreat, WaterChannelSpeed, QuitSmoking, MachineOverclock, Coat, ComboBonus,
           ComboTime)

/// The identifiers that can hold a level: bought, granted, saved and restored. Every other one is read
/// at its base level only, for its authored value.
constexpr bool IsPurchasable(UpgradeId id) {
    return id == UpgradeId::ToolBucket || id == UpgradeId::CarryCapacity || id == UpgradeId::KnifeRusty;
}

/// The identifier's name as content and text keys write it ("KnifeRusty"); empty for a number that
/// names none.
constexpr std::string_view UpgradeName(UpgradeId id) {
    for (const auto& [name, value] : EnumNames<UpgradeId>::Values) {
        if (value == id) return name;
    }
    return {};
}
