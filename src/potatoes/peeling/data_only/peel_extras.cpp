/*
 * Picks a combo tier's colour by comparing the bonus for exact equality, so the first of any
 * duplicates wins.
 */
#include "potatoes/peeling/data_only/peel_extras.h"

#include <algorithm>

Color PeelComboFire::ColorForBonus(int64_t bonus) const {
    if (tierColors.empty()) return Color{1, 1, 1, 1};
    // The lists may differ in length: with four bonuses and three colours, only the first three
    // bonuses are compared.
    const size_t searched = std::min(tierBonuses.size(), tierColors.size());
    for (size_t i = 0; i < searched; ++i) {
        if (tierBonuses[i] == bonus) return tierColors[i];
    }
    return tierColors.back();
}
