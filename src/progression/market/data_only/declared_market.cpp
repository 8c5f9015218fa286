/*
 * Declares the authored shop's panel, row and shell types to the registry the caller passes in.
 */
#include "progression/market/data_only/declared_market.h"

#include "engine/scene/component_registry.h"
#include "progression/market/data_only/upgrade_panel.h"

void RegisterDeclaredMarket(ComponentRegistry& registry) {
    registry.Declare<UpgradePanel>();
    registry.Declare<UpgradeRow>();
    registry.Declare<UpgradeUI>();
}
