/*
 * Makes the presentation area's components known to the registry in one call. Types are added one
 * by one, while the groups behind the RegisterDeclared functions add their own to the same
 * registry. Some additions go on to attach operations, each pairing a text name with a method, so
 * that the method can be found by its name. A new component of this area needs its header above
 * and an entry below.
 */
#include "presentation/presentation_components.h"

#include "engine/scene/component_registry.h"
#include "presentation/diagnostics/carve_loop_fixture.h"
#include "presentation/diagnostics/data_only/declared_diagnostics.h"
#include "presentation/hud/center_prompt_hud.h"
#include "presentation/hud/crosshair.h"
#include "presentation/hud/data_only/declared_hud.h"
#include "presentation/hud/hud_clearance.h"
#include "presentation/hud/input_hint_row.h"
#include "presentation/hud/mail_indicator_hud.h"
#include "presentation/hud/objective_hud.h"
#include "presentation/hud/objective_row.h"
#include "presentation/hud/packaging_hud.h"
#include "presentation/hud/pile_progress_hud.h"
#include "presentation/hud/raw_stock_preview.h"
#include "presentation/hud/sack_count_hud.h"
#include "presentation/hud/standing_input_hint.h"
#include "presentation/hud/system_notice_hud.h"
#include "presentation/hud/villager_indicator_hud.h"
#include "presentation/menus/data_only/declared_menus.h"
#include "presentation/menus/leaderboard_panel.h"
#include "presentation/menus/main_menu_controller.h"
#include "presentation/menus/menu_page.h"
#include "presentation/menus/menu_shade.h"
#include "presentation/menus/pause_ui.h"
#include "presentation/sound/ambient_scatterer.h"
#include "presentation/sound/ambient_sound_player.h"
#include "presentation/sound/data_only/declared_sound.h"
#include "presentation/sound/zone_ambience.h"
#include "presentation/store/store_achievements.h"
#include "presentation/store/store_service.h"
#include "presentation/world/android_scene_material_audit.h"
#include "presentation/world/data_only/declared_scenery.h"
#include "presentation/world/data_only/declared_world.h"
#include "presentation/world/rolling_shutter.h"

void RegisterPresentationComponents(ComponentRegistry& registry) {
    registry.Add<Crosshair>();
    registry.Add<HudClearance>();
    registry.Add<InputHintRow>();
    registry.Add<CenterPromptHUD>();
    registry.Add<SystemNoticeHUD>();
    registry.Add<StandingInputHint>();
    registry.Add<AmbientSoundPlayer>();
    registry.Add<AmbientScatterer>();
    registry.Add<ZoneAmbience>();
    RegisterDeclaredSound(registry);
    registry.Add<ObjectiveHUD>();
    registry.Add<ObjectiveRow>();
    registry.Add<MailIndicatorHUD>();
    registry.Add<PileProgressHUD>();
    registry.Add<VillagerIndicatorHUD>();
    registry.Add<SackCountHUD>();
    registry.Add<PackagingHUD>();
    registry.Add<RawStockPreview>();
    registry.Add<CarveLoopFixture>();
    RegisterDeclaredHud(registry);
    registry.Add<AndroidSceneMaterialAudit>();
    // The name is a plain string, so the compiler checks the method but not the spelling; renaming
    // Open in the class leaves the text as it is.
    registry.Add<RollingShutter>().Operation("Open", &RollingShutter::Open);
    RegisterDeclaredWorld(registry);
    RegisterDeclaredScenery(registry);
    registry.Add<MenuPage>();
    registry.Add<LeaderboardPanel>();
    RegisterDeclaredMenus(registry);
    RegisterDeclaredDiagnostics(registry);
    registry.Add<PauseUI>();
    registry.Add<MenuShade>();
    registry.Add<StoreService>();
    registry.Add<StoreAchievements>();
    // The operations cover the menu's page changes, its panels and its ways into a shift. Most
    // take no argument; PickDifficulty and LoadSlot take a number. PickDifficulty with 2, for
    // instance, stores Hard in GameSession and goes on through ConfirmBeginShift to the loader,
    // while ConfirmBeginShift called by itself keeps whatever difficulty was stored before.
    // HandleBack has no name here, being called from the controller's own input handling.
    registry.Add<MainMenuController>()
        .Operation("ShowMain", &MainMenuController::ShowMain)
        .Operation("ShowSettings", &MainMenuController::ShowSettings)
        .Operation("ShowSaves", &MainMenuController::ShowSaves)
        .Operation("ShowLeaderboards", &MainMenuController::ShowLeaderboards)
        .Operation("ShowCredits", &MainMenuController::ShowCredits)
        .Operation("ShowQuit", &MainMenuController::ShowQuit)
        .Operation("QuitGame", &MainMenuController::QuitGame)
        .Operation("BeginShift", &MainMenuController::BeginShift)
        .Operation("PickDifficulty", &MainMenuController::PickDifficulty)
        .Operation("ConfirmBeginShift", &MainMenuController::ConfirmBeginShift)
        .Operation("ContinueShift", &MainMenuController::ContinueShift)
        .Operation("LoadSlot", &MainMenuController::LoadSlot);
}
