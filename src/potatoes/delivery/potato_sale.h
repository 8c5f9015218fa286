// How a live potato comes up for sale: what the price rules read of it, and its combo bonus.
#pragma once

#include "potatoes/economy/potato_price_config.h"

#include <cstdint>

class PotatoInstance;

struct PotatoSale {
    PotatoCondition condition;
    int64_t comboBonus = 0;  ///< Hundredths.
};

/// The waste comes from the potato's carve state (none before its first cut). The live potato carries no
/// blood splats, rot or combo bonus, so a sale counts none of them.
PotatoSale SaleOf(const PotatoInstance& potato);
