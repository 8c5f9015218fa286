// What the potatoes in the sell basin would fetch, counted with the delivery zone's own price rules:
// one perfect potato's price times the count, what waste, blood and rot take off, the combo bonus, and
// the total.
#pragma once

#include "potatoes/delivery/potato_sale.h"

#include <cstdint>
#include <span>
#include <string>

class PotatoDeliveryZone;
class StillWaterVolume;

struct BasinSellSummary {
    int32_t Count = 0;      ///< Sellable potatoes in the basin.
    int64_t FullPrice = 0;  ///< Hundredths for one perfect potato, the difficulty's multiplier included.
    int64_t WasteCut = 0, BloodCut = 0;
    int32_t BloodCount = 0;  ///< Splats on all of them together.
    int64_t RotCut = 0, Bonus = 0, Total = 0;
    int32_t AvgWastePercent = 0;  ///< Mean waste, rounded half to even; 0 without potatoes.

    /// The peel threshold less `acceptSlack`, never below one half: the peel session's threshold when a
    /// session exists, else `fallbackThreshold`.
    static float AcceptThreshold(float acceptSlack, float fallbackThreshold);
    /// The summary of the sellable potatoes free in `basin`. Without `delivery`, a potato is sellable when
    /// it is camp stock, cut and peeled clean to `threshold`.
    static BasinSellSummary Compute(const StillWaterVolume* basin, const PotatoPriceConfig* priceConfig,
                                    float threshold, const PotatoDeliveryZone* delivery);

    /// The summary of these sellable potatoes.
    static BasinSellSummary Of(const PotatoPriceConfig& rules, float incomeMultiplier,
                               std::span<const PotatoSale> sales);

    bool SameAs(const BasinSellSummary& other) const { return *this == other; }
    friend bool operator==(const BasinSellSummary&, const BasinSellSummary&) = default;

    /// "price × count = product".
    std::string PriceLine() const;
    std::string WasteLine() const;
    /// Empty without a bonus.
    std::string ComboLine() const;
    /// Empty when blood takes nothing off.
    std::string BloodLine() const;
    std::string TotalLine() const;
};
