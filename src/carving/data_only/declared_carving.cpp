/*
 * Declares the component to the registry without adding any behaviour.
 */
#include "carving/data_only/declared_carving.h"

#include "engine/scene/component_registry.h"

void RegisterDeclaredCarving(ComponentRegistry& registry) { registry.Declare<SelfDestructMesh>(); }
