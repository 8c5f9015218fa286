/*
 * Enters the frame's component types into the registry in one call, which is what lets content
 * name them. Types go in through Add or Declare, and RegisterDeclaredPlayer enters more into the
 * same registry. The call also sets two things outside that registry: a static hook of
 * PlayerInputReader and the asset loader for glyph sets.
 */
#include "frame/frame_components.h"

#include "engine/scene/component_registry.h"
#include "frame/app_systems.h"
#include "frame/input/input_glyph_set.h"
#include "frame/input/player_input_reader.h"
#include "frame/input/touch/touch_control_overlay.h"
#include "frame/input/touch/touch_gamepad_zone.h"
#include "frame/input/touch_gamepad.h"
#include "frame/localized_text.h"
#include "frame/panels/child_content_transition.h"
#include "frame/panels/declared/gamepad_focus_scope.h"
#include "frame/panels/declared/scale_transition.h"
#include "frame/panels/declared/slide_transition.h"
#include "frame/panels/declared/ui_focus_target.h"
#include "frame/panels/fade_transition.h"
#include "frame/panels/ui_manager.h"
#include "frame/panels/ui_panel.h"
#include "frame/player/data_only/declared_player.h"
#include "frame/player/data_only/ground_surface.h"
#include "frame/player/interactor.h"
#include "frame/player/player.h"
#include "frame/player/player_body_pusher.h"
#include "frame/player/player_footsteps.h"
#include "frame/player/player_look.h"
#include "frame/player/player_move.h"
#include "frame/player/player_platform.h"
#include "frame/player/player_platform_rider.h"
#include "frame/player/player_zone_tracker.h"
#include "frame/player/zone_volume.h"
#include "frame/shift_loader.h"
#include "frame/shift_loading_overlay.h"

// A further component type that content is to name needs its header included above and its own
// line here.
void RegisterFrameComponents(ComponentRegistry& registry) {
    registry.Add<AppSystems>();
    registry.Add<UIPanel>();
    registry.Add<LocalizedText>();
    registry.Add<UIManager>();
    registry.Add<FadeTransition>();
    registry.Add<ChildContentTransition>();
    registry.Declare<GamepadFocusScope>();
    registry.Declare<ScaleTransition>();
    registry.Declare<SlideTransition>();
    registry.Declare<UIFocusTarget>();
    RegisterDeclaredPlayer(registry);
    registry.Add<PlayerInputReader>();
    registry.Add<TouchGamepad>();
    registry.Add<TouchGamepadZone>();
    registry.Add<TouchControlOverlay>();
    // This function knows both classes, so it hands the overlay's Attach to the reader's static
    // hook, and code that goes through the hook need not include the overlay. The assignment takes
    // effect only when this function runs, so registration has to come before anything that counts
    // on the hook to attach the overlay.
    PlayerInputReader::AttachTouchLayer = &TouchControlOverlay::Attach;
    registry.Add<Player>();
    registry.Add<PlayerLook>();
    registry.Add<PlayerMove>();
    registry.Add<Interactor>();
    registry.Add<PlayerFootsteps>();
    registry.Add<PlayerPlatform>();
    registry.Add<PlayerPlatformRider>();
    registry.Add<PlayerBodyPusher>();
    registry.Add<ZoneVolume>();
    registry.Add<PlayerZoneTracker>();
    registry.Add<GroundSurface>();
    registry.Add<ShiftLoader>();
    registry.Add<ShiftLoadingOverlay>();
    // A glyph set is an asset, not a component, so it is registered with Assets instead of the
    // registry passed in. This too has to happen before content that names a glyph set is loaded.
    InputGlyphSet::RegisterLoader();
}
