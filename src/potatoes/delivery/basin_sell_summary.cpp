/*
 * Turns a list of sales into the price board's figures, and those figures into text. Of prices
 * each potato in stages through the same price rules, so that every cut is the difference between
 * two neighbouring stages and needs no formula of its own. The line methods only read the stored
 * figures and can be called in any order afterwards. Money sums saturate instead of wrapping.
 */
#include "potatoes/delivery/basin_sell_summary.h"

#include "frame/loc.h"
#include "potatoes/economy/currency.h"
#include "potatoes/economy/saturating.h"

#include <fmt/format.h>

namespace {
// Built on the first call, not at program start, and kept for later ones; the two below work
// alike.
const LocalizedString& WasteFormat() {
    static const LocalizedString text = Loc::UI("sell.waste_line");
    return text;
}
const LocalizedString& ComboFormat() {
    static const LocalizedString text = Loc::UI("sell.combo_line");
    return text;
}
const LocalizedString& BloodFormat() {
    static const LocalizedString text = Loc::UI("sell.blood_line");
    return text;
}

void Add(int64_t& sum, int64_t amount) { sum = SaturatingAdd(sum, amount); }
}  // namespace

BasinSellSummary BasinSellSummary::Of(const PotatoPriceConfig& rules, float incomeMultiplier,
                                      std::span<const PotatoSale> sales) {
    BasinSellSummary summary;
    const int64_t base = rules.EvaluatePrice({}, incomeMultiplier);
    float wasteSum = 0;
    for (const PotatoSale& sale : sales) {
        const PotatoCondition& potato = sale.condition;
        // Each stage adds one more fault: waste alone, then blood, then the whole condition. With
        // a base of 100 and stages of 80, 75 and 70, the cuts are 20, 5 and 5, which leaves the 70
        // paid.
        const int64_t wasted = rules.EvaluatePrice({potato.waste, 0, 0}, incomeMultiplier);
        const int64_t bled = rules.EvaluatePrice({potato.waste, potato.bloodSplats, 0}, incomeMultiplier);
        const int64_t paid = rules.EvaluatePrice(potato, incomeMultiplier);
        Add(summary.WasteCut, base - wasted);
        Add(summary.BloodCut, wasted - bled);
        summary.BloodCount = SaturatingAdd(summary.BloodCount, potato.bloodSplats);
        Add(summary.RotCut, bled - paid);
        Add(summary.Bonus, sale.comboBonus);
        Add(summary.Total, SaturatingAdd(paid, sale.comboBonus));
        summary.Count = SaturatingAdd(summary.Count, 1);
        wasteSum += potato.waste;
    }
    summary.FullPrice = base;
    // Guards the division for an empty basin. Wastes of 0.25 and 0 give 12.5, which rounds to 12.
    if (summary.Count > 0)
        summary.AvgWastePercent =
            static_cast<int32_t>(Math::RoundHalfEven(wasteSum * 100 / static_cast<float>(summary.Count)));
    return summary;
}

std::string BasinSellSummary::PriceLine() const {
    return fmt::format("{} x {} = {}", Currency::Format(FullPrice), Count,
                       Currency::Format(SaturatingMultiply(FullPrice, static_cast<int64_t>(Count))));
}

std::string BasinSellSummary::WasteLine() const {
    return Loc::Text(WasteFormat(), {Currency::Format(WasteCut), AvgWastePercent});
}

std::string BasinSellSummary::ComboLine() const {
    if (Bonus <= 0) return {};
    return Loc::Text(ComboFormat(), {Currency::Format(Bonus)});
}

std::string BasinSellSummary::BloodLine() const {
    // Tests the money and not the splat count, so splats that cost nothing leave the line out.
    if (BloodCut <= 0) return {};
    return Loc::Text(BloodFormat(), {Currency::Format(BloodCut), BloodCount});
}

std::string BasinSellSummary::TotalLine() const { return Currency::Format(Total); }
