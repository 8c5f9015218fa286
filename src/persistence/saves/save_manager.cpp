// The session side of the save manager: waking, the start of the shift, the loading gate's entry, the
// per-frame work and the application's quit and background notices.
#include "persistence/saves/save_manager.h"
#include "persistence/saves/save_problem.h"

#include "engine/core/app_paths.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/scene/world.h"
#include "frame/game_session.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "frame/player/player_move.h"
#include "frame/shift_loading_overlay.h"
#include "persistence/saves/shift_restore.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/economy/upgrade_manager.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/pile/potato_pile_renderer.h"
#include "progression/letters/letter_archive.h"
#include "progression/quests/quest_manager.h"

#include <algorithm>

namespace {

// Keeps a reference that is already set, so FindParts can run again and fill only what is still
// empty.
template <typename T>
void FillFromScene(Ref<T>& field) {
    if (!field) field = World::Current().Find<T>();
}

/// Temporary files of commits cut short by a crash are swept once a run, before its first save.
bool s_leftoversSwept = false;

}  // namespace

// Made anew at each call, so a file system put in through UseFileSystem counts from the next call
// on.
SaveSlots SaveManager::Slots() { return SaveSlots(Files(), AppPaths::DataFolder()); }

void SaveManager::Wake() {
    // The first manager to wake stays the live one. A second leaves before it subscribes, and
    // StartSession turns it away too.
    if (s_instance && s_instance != this) {
        SetEnabled(false);
        return;
    }
    s_instance = this;
    // Only read here; StartSession clears the flag later, once it has taken its own copy.
    if (GameSession::StartFresh) {
        LetterArchive::Clear();
        GameDifficulty::SetCurrent(GameSession::PendingDifficulty);
    }
    FindParts();
    if (Application* application = Application::Current()) {
        // The handlers capture `this`, so Destroyed has to clear the subscriptions before the
        // object goes.
        _application.Add(application->Quitting().Subscribe([this] { OnApplicationQuit(); }));
        _application.Add(application->Paused().Subscribe([this](bool paused) { OnApplicationPause(paused); }));
    }
}

void SaveManager::FindParts() {
    FillFromScene(pileRenderer);
    FillFromScene(economy);
    FillFromScene(tracker);
    FillFromScene(quests);
    FillFromScene(player);
    FillFromScene(activator);
    FillFromScene(loadout);
    if (!upgrades) upgrades = UpgradeManager::FindForScene();
}

void SaveManager::Start() {
    // While the loading overlay blocks play, the session waits for PrepareMobileEntry to start it.
    if (!ShiftLoadingOverlay::BlocksGameplay) StartSession();
}

void SaveManager::Destroyed() {
    _application.Clear();
    // A duplicate being destroyed must not unset the live manager.
    if (s_instance == this) s_instance = nullptr;
}

ShiftParts SaveManager::Parts() const {
    return {pileRenderer.Get(), economy.Get(),   upgrades.Get(), tracker.Get(),        quests.Get(),
            player.Get(),       activator.Get(), loadout.Get(),  Owner().OwnerScene(), sackPrefab.Get()};
}

ShiftEntryState SaveManager::PrepareMobileEntry(Player& entering, const ICarveWarmUp* /*warmUp*/) {
    // Set before StartSession, whose FindParts would otherwise keep or look up another player.
    player = &entering;
    if (!economy) economy = EconomyManager::Instance();
    if (!tracker) tracker = PotatoTracker::Instance();
    if (!quests) quests = QuestManager::Instance();
    StartSession();
    // The second value reports failure: a session that started but is not ready is one whose Load
    // gave up. Asking again is harmless, as StartSession does its work once.
    return {_ready, _sessionStarted && !_ready};
}

void SaveManager::StartSession() {
    if (s_instance != this || _sessionStarted) return;
    _sessionStarted = true;
    FindParts();  // Parts that woke after the manager.
    const bool fresh = GameSession::StartFresh;
    int32_t slot = GameSession::PendingLoadSlot;
    // Both flags are cleared before anything is loaded, so the next scene start does not repeat
    // this request.
    GameSession::StartFresh = false;
    GameSession::PendingLoadSlot = -1;
    SaveSlots slots = Slots();
    if (!s_leftoversSwept) {
        slots.RemoveLeftovers();
        s_leftoversSwept = true;
    }
    // A fresh start outranks a pending slot, and a valid pending slot outranks the autosave.
    if (!fresh && !SaveSlots::IsValid(slot) && loadOnStart && slots.Exists(SaveSlots::Auto)) slot = SaveSlots::Auto;
    const bool hard = GameDifficulty::Current() == Difficulty::Hard;
    Log::Info("[Android session] {} slot={} difficulty={} letterRecords={}.", fresh ? "fresh" : "resume", slot,
              hard ? "Hard" : "Normal", LetterArchive::Records().size());
    if (!fresh && SaveSlots::IsValid(slot)) {
        // Load sets `_ready` itself, and only on success; after a failure Frame stays idle and
        // nothing is written over.
        Load(slot);
        return;
    }
    _ready = true;
    ResetAutosaveTimer();
}

// At least one second, so an interval of 0.2 does not save nearly every frame.
void SaveManager::ResetAutosaveTimer() { _nextAutosave = Time::UnscaledNow() + std::max(1.0f, autosaveInterval); }

void SaveManager::Frame() {
    if (!_ready || _suppressWrites || ShiftLoadingOverlay::BlocksGameplay) return;
    if (!_session.finished) _session.playSeconds += Time::Delta();
    SampleSafePose();
    ResetAfterFall();
    if (autosaveInterval > 0 && Time::UnscaledNow() >= _nextAutosave) {
        // Moved on before the attempt, so other failures wait a full interval. With 30 seconds, a
        // try at 100 sets 130, and a busy refusal pulls it back to 102.
        ResetAutosaveTimer();
        // A shift busy at the moment (something held or pouring) is tried again shortly, not an interval on.
        if (!TrySave() && _lastProblem == SaveProblem::Busy) _nextAutosave = Time::UnscaledNow() + BusyRetrySeconds;
    }
}

void SaveManager::SampleSafePose() {
    if (Player* body = player.Get()) {
        // When no pose can be sampled the last one stays, which is what ResetAfterFall returns to.
        if (std::optional<SafePose> pose = SafePose::Sample(*body)) _session.safePose = pose;
    }
}

void SaveManager::ResetAfterFall() {
    Player* body = player.Get();
    if (fallResetDepth <= 0 || !_session.safePose || !body || !body->move) return;
    const SafePose& safe = *_session.safePose;
    // With a safe height of 10 and a depth of 25 the player is put back only below -15.
    if (!(body->GetTransform().Position().y < safe.position.y - fallResetDepth)) return;
    body->Move().Warp(safe.position);
    if (body->look) body->Look().SetRotation(safe.yaw, safe.pitch);
}

void SaveManager::EndPeeling() {
    if (PeelSession* peel = PeelSession::Instance(); peel && peel->IsActive()) peel->End();
}

void SaveManager::OnApplicationQuit() {
    // Comes before TrySave because SaveToSlot refuses while a peel session is active.
    EndPeeling();
    TrySave();
}

void SaveManager::OnApplicationPause(bool paused) {
    // Coming back to the foreground needs no save.
    if (!paused) return;
    EndPeeling();
    TrySave();
}
