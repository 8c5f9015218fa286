/*
 * Makes the component types of the four scenery headers known to the registry it is given, with
 * one call per type. It creates no components and keeps no state of its own; all it changes is the
 * caller's registry.
 */
#include "presentation/world/data_only/declared_scenery.h"

#include "engine/scene/component_registry.h"
#include "presentation/world/data_only/puppy_companion.h"
#include "presentation/world/data_only/render_features.h"
#include "presentation/world/data_only/scenery.h"
#include "presentation/world/data_only/weather_and_water.h"

void RegisterDeclaredScenery(ComponentRegistry& registry) {
    // The type is the sole argument, so what the registry learns has to come from the type itself.
    // Nothing is discovered automatically: a component added to these headers needs its own line
    // here to be declared by this function.
    registry.Declare<PuppyCompanion>();
    registry.Declare<SnowField>();
    registry.Declare<SnowChunkCollider>();
    registry.Declare<SnowMeltMap>();
    registry.Declare<SnowfallRoofCull>();
    registry.Declare<FollowingSnowfall>();
    registry.Declare<SphFluidSim>();
    registry.Declare<SphFluidInteraction>();
    registry.Declare<SpoutCannon>();
    registry.Declare<WaterChannel>();
    registry.Declare<PlaneFlyby>();
    registry.Declare<ParachuteCanopy>();
    registry.Declare<HydraulicPiston>();
    registry.Declare<HoverFloat>();
    registry.Declare<WallClock>();
    registry.Declare<WorldSign>();
    registry.Declare<DiscardedCigarette>();
    registry.Declare<ExplosionFx>();
    registry.Declare<HangedBodies>();
    registry.Declare<TextDecal>();
    registry.Declare<ScorchMarks>();
    registry.Declare<PeelDepthOfField>();
    registry.Declare<ZoneLightLayers>();
    registry.Declare<ZoneParticles>();
    registry.Declare<ShaderWarmupService>();
    registry.Declare<OverlayCameraSync>();
}
