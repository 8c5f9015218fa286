/*
 * Registers the area in two independent steps. One fills the given registry with component types,
 * adding most of them directly and leaving the data-only families to their own functions. The
 * other installs asset loaders through static calls, so it needs no registry. Tuning assets are
 * read as plain records, while the baked pile has a loader of its own that checks the path, reads
 * the file and reports failure as text.
 */
#include "potatoes/potatoes_components.h"

#include "engine/physics/box_collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/content_files.h"
#include "engine/scene/record_asset.h"
#include "engine/scene/spline_container.h"
#include "frame/player/player.h"
#include "potatoes/delivery/basin_sell_preview.h"
#include "potatoes/delivery/potato_delivery_zone.h"
#include "potatoes/delivery/still_water_volume.h"
#include "potatoes/delivery/water_channel_flow.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/potato_price_config.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/economy/tool_unlock_gate.h"
#include "potatoes/economy/upgrade_manager.h"
#include "potatoes/hand/potato_attractor.h"
#include "potatoes/hand/potato_bucket.h"
#include "potatoes/handling/data_only/declared_handling.h"
#include "potatoes/peeling/data_only/declared_peeling.h"
#include "potatoes/peeling/knives/peel_knife.h"
#include "potatoes/peeling/knives/peel_knife_definition.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/potato_scale_plane.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/peeling/tools/peel_tool_loadout.h"
#include "potatoes/peeling/tools/player_tool_switcher.h"
#include "potatoes/peeling/vegetable.h"
#include "potatoes/peeling/workstation/workstation.h"
#include "potatoes/pile/data_only/declared_pile.h"
#include "potatoes/pile/pile_reach.h"
#include "potatoes/pile/potato_pile_activator.h"
#include "potatoes/pile/potato_pile_renderer.h"
#include "potatoes/potato/data_only/declared_potato.h"
#include "potatoes/sacks/patato_sack.h"
#include "potatoes/sacks/patato_sack_interactable.h"

void RegisterPotatoesComponents(ComponentRegistry& registry) {
    registry.Add<EconomyManager>();
    registry.Add<UpgradeManager>();
    registry.Add<PotatoTracker>();
    registry.Add<ToolUnlockGate>();
    registry.Add<PotatoPileRenderer>();
    registry.Add<PotatoPileActivator>();
    registry.Add<PileReach>();
    registry.Add<PatatoSack>();
    registry.Add<PatatoSackInteractable>();
    registry.Add<PotatoInstance>();
    registry.Add<PotatoAttractor>();
    registry.Add<PotatoBucket>();
    registry.Add<PotatoScalePlane>();
    // Goes through Declare, as the types in RegisterDeclaredPotato do, while its neighbours here
    // go through Add.
    registry.Declare<Vegetable>();
    registry.Add<PeelSession>();
    registry.Add<PeelKnife>();
    registry.Add<PeelToolLoadout>();
    registry.Add<PlayerToolSwitcher>();
    registry.Add<Workstation>();
    registry.Add<SplineContainer>();
    registry.Add<WaterChannelFlow>();
    registry.Add<StillWaterVolume>();
    registry.Add<PotatoDeliveryZone>();
    registry.Add<BasinSellPreview>();
    // Each data-only family keeps its own list, so a new declared type belongs in that family's
    // function and needs no change here.
    RegisterDeclaredPeeling(registry);
    RegisterDeclaredPotato(registry);
    RegisterDeclaredPile(registry);
    RegisterDeclaredHandling(registry);
}

void RegisterPotatoesAssets() {
    Assets::RegisterRecordLoader<PotatoPriceConfig>();
    Assets::RegisterRecordLoader<UpgradeCatalog>();
    Assets::RegisterRecordLoader<PeelKnifeDefinition>();
    PeelToolBehaviour::RegisterLoader();
    // A failed load returns null with the reason in `error`; a successful one leaves `error`
    // untouched.
    Assets::RegisterLoader<PotatoPileData>(
        [](const std::string& path, std::string& error) -> std::shared_ptr<PotatoPileData> {
            // Must come before the path is resolved and read, so that a rejected path never
            // reaches the disk.
            if (!ContentFiles::IsSafe(path)) {
                error = "the path climbs out of the content folders";
                return nullptr;
            }
            // The result holds either the pile or an error text, so Ok() is tested before Value()
            // is used.
            Result<PotatoPileData> data = PotatoPileData::Read(FileSystem::Disk(), ContentFiles::Resolve(path));
            if (!data.Ok()) {
                error = data.Error();
                return nullptr;
            }
            // The local result is not needed again, so it is given up as an rvalue on its way into
            // shared ownership.
            return std::make_shared<PotatoPileData>(std::move(data).Value());
        });
}
