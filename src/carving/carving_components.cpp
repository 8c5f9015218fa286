/*
 * Registers the two working carving components itself, then hands the same registry on for the
 * declared-only one.
 */
#include "carving/carving_components.h"

#include "carving/carve_mesh_binding.h"
#include "carving/data_only/declared_carving.h"
#include "carving/voxel_potato.h"
#include "engine/scene/component_registry.h"

void RegisterCarvingComponents(ComponentRegistry& registry) {
    registry.Add<VoxelPotato>();
    registry.Add<CarveMeshBinding>();
    RegisterDeclaredCarving(registry);
}
