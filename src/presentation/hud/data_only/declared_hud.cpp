/*
 * Declares the display's data-only component types to the component registry in a single call.
 */
#include "presentation/hud/data_only/declared_hud.h"

#include "engine/scene/component_registry.h"
#include "presentation/hud/data_only/hud_extras.h"
#include "presentation/hud/data_only/objective_indicator_system.h"
#include "presentation/hud/data_only/objective_marker.h"

// A new component of this kind needs its own line here as well as its class. InputHintGroupEvent
// has none because it is a plain struct, not a Component. RepileIndicatorHUD and SmokeIndicatorHUD
// are declared as themselves, apart from their base.
void RegisterDeclaredHud(ComponentRegistry& registry) {
    registry.Declare<PeelHUD>();
    registry.Declare<PeelStationHUD>();
    registry.Declare<PeelToolHUD>();
    registry.Declare<ToolHUD>();
    registry.Declare<AutoRotateHUD>();
    registry.Declare<InputHintHUD>();
    registry.Declare<WorldInputHint>();
    registry.Declare<CurrencyHUD>();
    registry.Declare<ClawLoadHUD>();
    registry.Declare<EventAlertHUD>();
    registry.Declare<HudFocusToggle>();
    registry.Declare<HudBadgeStack>();
    registry.Declare<RepileIndicatorHUD>();
    registry.Declare<SmokeIndicatorHUD>();
    registry.Declare<MysteryPromptHUD>();
    registry.Declare<CrosshairPreview>();
    registry.Declare<ObjectiveIndicatorSystem>();
    registry.Declare<ObjectiveMarker>();
}
