/*
 * Declares the seven data-only component types of pile_extras.h to the given registry; a type
 * added there is not declared here until it gets its own line.
 */
#include "potatoes/pile/data_only/declared_pile.h"

#include "engine/scene/component_registry.h"
#include "potatoes/pile/data_only/pile_extras.h"

void RegisterDeclaredPile(ComponentRegistry& registry) {
    registry.Declare<PileBomb>();
    registry.Declare<PileBombField>();
    registry.Declare<PotatoPileRecovery>();
    registry.Declare<PotatoPileSurface>();
    registry.Declare<HopperShaker>();
    registry.Declare<PatatoSackAttractor>();
    registry.Declare<PileSurfaceHole>();
}
