/*
 * Hands nine component types to the caller's registry, one call per type, and keeps no state of
 * its own. A new data-only peeling component needs its own line here.
 */
#include "potatoes/peeling/data_only/declared_peeling.h"

#include "engine/scene/component_registry.h"
#include "potatoes/peeling/data_only/peel_extras.h"
#include "potatoes/peeling/data_only/peel_shavings.h"

void RegisterDeclaredPeeling(ComponentRegistry& registry) {
    registry.Declare<PeelComboFire>();
    registry.Declare<PeelCountTrigger>();
    registry.Declare<PeelMachineFillGauge>();
    registry.Declare<PeelProgressAudio>();
    registry.Declare<PeelTicketFlow>();
    registry.Declare<KnifeSharpener>();
    registry.Declare<PeeledPotatoLoad>();
    registry.Declare<PeelShaving>();
    registry.Declare<PeelShavingManager>();
}
