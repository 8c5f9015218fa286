/*
 * Declares each component type of `diagnostics.h` to the given registry; a new one there needs its
 * own line here. `SupportReport` is a namespace, not a component, and so has none.
 */
#include "presentation/diagnostics/data_only/declared_diagnostics.h"

#include "engine/scene/component_registry.h"
#include "presentation/diagnostics/data_only/diagnostics.h"

void RegisterDeclaredDiagnostics(ComponentRegistry& registry) {
    registry.Declare<BalanceTelemetry>();
    registry.Declare<SpikeCapture>();
    registry.Declare<DevCheatPanel>();
    registry.Declare<SdfSmokeTest>();
    registry.Declare<SdfTestRig>();
    registry.Declare<DebugRaycaster>();
    registry.Declare<UITest>();
    registry.Declare<PlayTuningPersist>();
    registry.Declare<TerrainLightmapDebug>();
}
