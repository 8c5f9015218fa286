/*
 * Brings the game from an empty world to its first scene. Start registers types and loaders once a
 * process, then on each call loads layers, input actions and text tables, resets static state, and
 * installs the hooks that link the game's areas, all before the scene loads. Only the scene's
 * result is returned: a failure to read the layers or the input actions is logged and the start
 * goes on.
 */
#include "app/game.h"

#include "app/component_list.h"
#include "engine/audio/audio_components.h"
#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/locale/localization.h"
#include "engine/render/collision_mesh_loader.h"
#include "engine/render/render_components.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/content_files.h"
#include "engine/scene/content_loader.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "frame/app_systems.h"
#include "frame/input/input_scheme_tracker.h"
#include "frame/panels/ui_focus.h"
#include "frame/player/player_look.h"
#include "frame/shift_loader.h"
#include "persistence/settings/android_startup_locale_selector.h"
#include "persistence/settings/comfort_settings.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/potatoes_components.h"
#include "presentation/hud/shift_journal_link.h"
#include "presentation/menus/save_slot_files.h"
#include "presentation/store/store_achievements.h"
#include "presentation/store/store_service.h"
#include "presentation/world/android_scene_material_audit.h"
#include "presentation/world/mobile_shutter_lighting.h"
#include "progression/progression_components.h"

namespace {
constexpr const char* InputActionsPath = "input/marvolk.inputactions.json";

/// The bindings of the game's actions, once an engine runs.
void LoadInputActions() {
    // A start without an engine has no input system to load the bindings into.
    if (!Engine::Exists()) return;
    InputSystem& input = Engine::Current().Input();
    std::string text, error;
    if (!ContentFiles::ReadText(InputActionsPath, text, error)) {
        Log::Error("{}", error);
        return;
    }
    input.LoadActions(text, InputActionsPath);
}

/// The text tables of every language, starting in the stored one, or on a first start in Simplified
/// Chinese; the settings service then keeps the choice.
void LoadTextTables() {
    Localization& localization = Localization::Main();
    localization.LoadFolder(FileSystem::Disk(), ContentFiles::Root() / "text");
    // A locale that is already selected wins; the startup selector is asked only while the name is
    // empty.
    if (!localization.SelectedLocale().empty()) return;
    localization.SelectLocale(AndroidStartupLocaleSelector::GetStartupLocale(localization.AvailableLocales()));
}
}  // namespace

void Game::RegisterOnce() {
    // The flag lasts as long as the process, so a further Start, as in a run of tests, does not
    // register the same names again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterAllComponents(ComponentRegistry::Instance());
    ContentLoader::RegisterAssetLoaders();
    RegisterAudioAssets();
    RegisterRenderAssets();
    RegisterCollisionMeshLoader();
    RegisterPotatoesAssets();
    RegisterProgressionAssets();
}

bool Game::Start(World&, const GameStart& start) {
    RegisterOnce();
    std::string error;
    if (!Layers::Load(error)) Log::Error("{}", error);
    LoadInputActions();
    LoadTextTables();
    // The engine is optional here as well: without one the tracker is reset with null in place of
    // an input system.
    InputSchemeTracker::Reset(Engine::Exists() ? &Engine::Current().Input() : nullptr);
    // Before the first scene loads.
    AppBootstrap::Init();
    PlayerLook::HookSchemeChanges();
    UIFocus::Reset();
    StoreService::ResetStatics();
    StoreAchievements::ResetStatics();
    AndroidSceneMaterialAudit::Register();
    MobileShutterLighting::Register();
    PeelSession::InstallHandPeel();
    ShiftJournalLink::Install();
    // A source set before the start is kept, so a caller can supply its own slots; the shared slot
    // files are only the default.
    if (!SaveSlotSource::Current()) SaveSlotSource::Set(&SaveSlotFiles::Shared());
    // Hands over an address and not the present value, so the loader does not depend on the
    // setting as it stood at the start.
    ShiftLoader::SetReduceFlashingSource(&ComfortSettings::ReduceFlashing);
    return SceneLoader::LoadNow(start.firstScene);
}
