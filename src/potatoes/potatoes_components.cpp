#include "potatoes/potatoes_components.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/record_asset.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/potato_price_config.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/economy/upgrade_manager.h"

void RegisterPotatoesComponents(ComponentRegistry& registry) {
    registry.Add<EconomyManager>();
    registry.Add<UpgradeManager>();
    registry.Add<PotatoTracker>();
}

void RegisterPotatoesAssets() {
    Assets::RegisterRecordLoader<PotatoPriceConfig>();
    Assets::RegisterRecordLoader<UpgradeCatalog>();
}
