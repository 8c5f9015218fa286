#include "potatoes/economy/potato_price_config.h"

#include "engine/core/math.h"
#include "potatoes/economy/saturating.h"

#include <cmath>
#include <limits>

namespace {
/// A price in hundredths from the float product: halves away from zero, not below zero, and the
/// largest amount for a product beyond the 64-bit range.
int64_t ToHundredths(float product) {
    const double rounded = std::round(static_cast<double>(product));
    if (!(rounded > 0)) return 0;
    if (rounded >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(rounded);
}
}  // namespace

float PotatoPriceConfig::PaidBasePrice(float incomeMultiplier) const {
    return incomeMultiplier * static_cast<float>(basePrice);
}

float PotatoPriceConfig::WasteMultiplier(float waste) const {
    // With no waste allowance at all, any waste takes the full penalty.
    const float share = wasteForMinPrice > 0 ? waste / wasteForMinPrice : (waste > 0 ? 1.0f : 0.0f);
    return 1 + (minPriceMultiplier - 1) * Math::Clamp01(share);
}

float PotatoPriceConfig::BloodMultiplier(int32_t splats) const {
    if (splats <= 0) return 1;
    return std::pow(bloodMultiplierPerSplat, static_cast<float>(splats));
}

float PotatoPriceConfig::RotMultiplier(float rot) const { return 1 + Math::Clamp01(rot) * (rotMultiplierAtFull - 1); }

int64_t PotatoPriceConfig::EvaluatePrice(const PotatoCondition& potato, float incomeMultiplier) const {
    float product = WasteMultiplier(potato.waste) * static_cast<float>(basePrice);
    product *= BloodMultiplier(potato.bloodSplats);
    product *= RotMultiplier(potato.rotRemaining);
    product *= incomeMultiplier;
    return ToHundredths(product);
}

int64_t SalePayout(const PotatoPriceConfig* rules, int64_t flatIncome, const PotatoCondition& potato,
                   int64_t comboBonus, float incomeMultiplier) {
    const int64_t price = rules ? rules->EvaluatePrice(potato, incomeMultiplier) : flatIncome;
    return SaturatingAdd(price, comboBonus);
}
