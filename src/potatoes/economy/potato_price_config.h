// The price rules of a peeled potato, shared by the delivery zone, the sell basin's preview and the
// peel readout. Authored as content (content/tuning/prices.json).
#pragma once

#include "engine/scene/authored.h"

#include <cstdint>

/// How a potato arrives for sale.
struct PotatoCondition {
    float waste = 0;          ///< Share of the flesh cut away, 0 to 1.
    int32_t bloodSplats = 0;  ///< Splats left on it.
    float rotRemaining = 0;   ///< Share of its rot still in it, 0 to 1.
};

struct PotatoPriceConfig {
    int64_t basePrice = 10;                 ///< Hundredths for a potato peeled without waste.
    float wasteForMinPrice = 0.5f;          ///< Waste at which the waste penalty is full; it grows linearly up to it.
    float minPriceMultiplier = 0.2f;        ///< What the full waste penalty leaves of the price.
    float bloodMultiplierPerSplat = 0.85f;  ///< Applied once per splat; 1 makes blood cosmetic.
    float rotMultiplierAtFull = 0.3f;       ///< With all the rot left; linear in the rot; 1 makes rot cosmetic.
    RECORD(PotatoPriceConfig, basePrice, wasteForMinPrice, minPriceMultiplier, bloodMultiplierPerSplat,
           rotMultiplierAtFull)

    /// The base price after the difficulty's income multiplier, as the peel readout shows it.
    float PaidBasePrice(float incomeMultiplier) const;
    float WasteMultiplier(float waste) const;
    float BloodMultiplier(int32_t splats) const;
    float RotMultiplier(float rot) const;
    /// Hundredths for one potato, without its combo bonus: the product in single precision, rounded with
    /// halves away from zero, never below zero.
    int64_t EvaluatePrice(const PotatoCondition& potato, float incomeMultiplier) const;
};

/// What the delivery zone pays for one accepted potato: its price under `rules` (only that is scaled by
/// the income multiplier), or the flat `flatIncome` without rules, plus the potato's combo bonus.
int64_t SalePayout(const PotatoPriceConfig* rules, int64_t flatIncome, const PotatoCondition& potato,
                   int64_t comboBonus, float incomeMultiplier);
