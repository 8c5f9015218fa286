// The save side of one shift. It starts the shift from the flags that the main menu left (a fresh shift,
// or the restore of a chosen slot), tells the loading gate when the shift is ready, counts play time,
// keeps the player's last safe pose and puts them back on it after a fall out of the level, and saves:
// on a timer, when the application quits or goes to the background, and when a menu asks. A session
// writes only into an empty slot or into its own slot while this installation still owns that slot's
// file, so no save that is there is ever written over by another. Every refusal leaves a reason.
#pragma once

#include "engine/core/event.h"
#include "engine/core/file_system.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "frame/player/player.h"
#include "frame/shift_readiness.h"
#include "frame/shift_saving.h"
#include "persistence/saves/data_only/save_manager_links.h"
#include "persistence/saves/save_slots.h"
#include "persistence/saves/shift_parts.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/economy/upgrade_manager.h"
#include "potatoes/handling/data_only/sack_machines.h"
#include "potatoes/peeling/tools/peel_tool_loadout.h"
#include "potatoes/pile/potato_pile_activator.h"
#include "potatoes/pile/potato_pile_renderer.h"
#include "progression/quests/quest_manager.h"
#include "progression/story/data_only/snow_storm.h"

#include <optional>
#include <string>
#include <string_view>

class SaveManager : public Component, public SaveManagerLinks, public IShiftEntry, public IShiftSaving {
public:
    Ref<PotatoPileRenderer> pileRenderer;  ///< Empty: found in the scene, like the five below.
    Ref<EconomyManager> economy;
    Ref<UpgradeManager> upgrades;
    Ref<PotatoTracker> tracker;
    Ref<QuestManager> quests;
    Ref<Player> player;
    Ref<PotatoPileActivator> activator;  ///< Empty: found in the scene, like the loadout.
    Ref<PeelToolLoadout> loadout;
    /// Empty: found in the scene. A storm under way, a loaded wheelbarrow or a radio switched off keep a
    /// shift from being saved, since the body has no place for them.
    Ref<SnowStorm> snowStorm;
    Ref<PotatoWheelbarrow> wheelbarrow;
    Ref<SceneObject> radio;                        ///< The object of the camp radio.
    AssetRef<Template> sackPrefab;                 ///< What restored sacks are made from, such as "props/sack".
    float autosaveInterval = 30;                   ///< Seconds between autosaves; 0 or less: none.
    static constexpr double BusyRetrySeconds = 2;  ///< Unscaled seconds before an autosave refused as busy is retried.
    float fallResetDepth = 25;  ///< Metres below the last safe pose that put the player back; 0 or less: never.
    bool loadOnStart = true;    ///< A resume without a pending slot takes the autosave when there is one.
    AUTHORED(SaveManager, pileRenderer, activator, surface, containment, peelSession, economy, upgrades, loadout,
             tracker, boss, quests, pileEnforcer, snowStorm, endGame, perimeter, entrance, enterThroughDoorOnLoad,
             wheelbarrow, radio, puppy, player, sackPrefab, autosaveInterval, fallResetDepth, loadOnStart)

    /// The live manager of the shift scene, or null.
    static SaveManager* Instance() { return s_instance; }
    /// The files that saves go through; a test puts a faulty one in place, null restores the disk.
    static void UseFileSystem(FileSystem* files) { s_files = files; }
    static FileSystem& Files() { return s_files ? *s_files : FileSystem::Disk(); }
    /// The slots of the player's data folder.
    static SaveSlots Slots();

    ShiftEntryState PrepareMobileEntry(Player& entering, const ICarveWarmUp* warmUp) override;
    /// Consumes the pending-shift flags once and restores the chosen slot or starts fresh.
    void StartSession();

    bool TrySave() override;
    bool CanSaveToSlot(int32_t slot);
    bool SaveToSlot(int32_t slot);
    std::string SaveProblemText() const override;
    void SkipSaveOnQuit() override { _suppressWrites = true; }
    /// Restores `slot` at the start of the session; once the shift is ready, reloads the scene into it.
    void Load(int32_t slot);
    void ReloadIntoSlot(int slot) override;
    /// The application's last call before it ends, and its going to the background (`paused` true). A
    /// peel session still running is ended first, so that the potato at the bench is saved with it.
    void OnApplicationQuit();
    void OnApplicationPause(bool paused);
    /// Whether this installation wrote the file that `slot` holds now.
    static bool IsOwnedSlot(int32_t slot);

    bool IsReadyForPlay() const { return _ready; }
    bool WritesSuppressed() const { return _suppressWrites; }
    const std::optional<std::string>& LastSaveProblem() const { return _lastProblem; }
    int32_t AutosaveSlot() const { return _autosaveSlot; }
    float PlaySeconds() const { return _session.playSeconds; }
    bool IsFinished() const { return _session.finished; }
    const std::optional<SafePose>& LastSafePose() const { return _session.safePose; }

private:
    void Wake() override;
    void Start() override;
    void Frame() override;
    void Destroyed() override;
    void FindParts();
    ShiftParts Parts() const;
    void SampleSafePose();
    void ResetAfterFall();
    void ResetAutosaveTimer();
    void EndPeeling();
    void Restore(int32_t slot);
    bool Refuse(std::string_view problem);
    bool HoldsStateTheBodyCannotCarry() const;
    bool WriteSlot(int32_t slot);

    static inline SaveManager* s_instance = nullptr;
    static inline FileSystem* s_files = nullptr;

    ShiftSession _session;
    std::optional<std::string> _lastProblem;
    bool _ready = false, _sessionStarted = false, _suppressWrites = false;
    int32_t _autosaveSlot = -1;
    double _nextAutosave = 0;  ///< Unscaled seconds.
    Subscriptions _application;
};
