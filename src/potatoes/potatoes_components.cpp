#include "potatoes/potatoes_components.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/content_files.h"
#include "engine/scene/record_asset.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/potato_price_config.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/economy/upgrade_manager.h"
#include "potatoes/handling/data_only/declared_handling.h"
#include "potatoes/peeling/data_only/declared_peeling.h"
#include "potatoes/pile/data_only/declared_pile.h"
#include "potatoes/pile/potato_pile_renderer.h"
#include "potatoes/potato/data_only/declared_potato.h"

void RegisterPotatoesComponents(ComponentRegistry& registry) {
    registry.Add<EconomyManager>();
    registry.Add<UpgradeManager>();
    registry.Add<PotatoTracker>();
    registry.Add<PotatoPileRenderer>();
    RegisterDeclaredPeeling(registry);
    RegisterDeclaredPotato(registry);
    RegisterDeclaredPile(registry);
    RegisterDeclaredHandling(registry);
}

void RegisterPotatoesAssets() {
    Assets::RegisterRecordLoader<PotatoPriceConfig>();
    Assets::RegisterRecordLoader<UpgradeCatalog>();
    Assets::RegisterLoader<PotatoPileData>(
        [](const std::string& path, std::string& error) -> std::shared_ptr<PotatoPileData> {
            if (!ContentFiles::IsSafe(path)) {
                error = "the path climbs out of the content folders";
                return nullptr;
            }
            Result<PotatoPileData> data = PotatoPileData::Read(FileSystem::Disk(), ContentFiles::Resolve(path));
            if (!data.Ok()) {
                error = data.Error();
                return nullptr;
            }
            return std::make_shared<PotatoPileData>(std::move(data).Value());
        });
}
