/*
 * Hands the potato family's data-only component types to the registry passed in, then registers
 * the record loader for PotatoRotConfig. That loader goes through a static call, so it is not tied
 * to the given registry.
 */
#include "potatoes/potato/data_only/declared_potato.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/record_asset.h"
#include "potatoes/potato/data_only/potato_extras.h"
#include "potatoes/potato/data_only/potato_rot_config.h"

void RegisterDeclaredPotato(ComponentRegistry& registry) {
    registry.Declare<PotatoEyes>();
    registry.Declare<PotatoEyeDebris>();
    registry.Declare<PotatoShatterPiece>();
    registry.Declare<JammedPotato>();
    registry.Declare<TapedPotato>();
    registry.Declare<SupplyDropPotato>();
    registry.Declare<PotatoSqueezeVolume>();
    registry.Declare<PotatoThrower>();
    registry.Declare<PotatoContainment>();
    Assets::RegisterRecordLoader<PotatoRotConfig>();
}
