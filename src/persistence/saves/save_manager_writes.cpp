// The writing side of the save manager: choosing the slot, refusing with a reason, capturing and
// committing the shift, and reading a slot back at the start of a session.
#include "persistence/saves/save_manager.h"

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "frame/game_session.h"
#include "frame/shift_loading_overlay.h"
#include "persistence/saves/save_game_io.h"
#include "persistence/saves/save_problem.h"
#include "persistence/saves/save_time.h"
#include "persistence/saves/shift_capture.h"
#include "persistence/saves/shift_restore.h"
#include "persistence/saves/slot_ownership.h"
#include "potatoes/peeling/session/peel_session.h"
#include "presentation/sound/data_only/radio.h"

#include <exception>

bool SaveManager::IsOwnedSlot(int32_t slot) {
    return SaveSlots::IsValid(slot) &&
           SlotOwnership::IsOwned(Preferences::Main(), Files(), slot, Slots().PathFor(slot));
}

/// A loaded wheelbarrow, a radio switched off or a storm under way: the body has no place for them, so
/// a save would bring the shift back without them.
bool SaveManager::HoldsStateTheBodyCannotCarry() const {
    // Looked for at the save, not at waking: a part that comes to the scene later counts too.
    World& world = World::Current();
    const PotatoWheelbarrow* barrow = wheelbarrow ? wheelbarrow.Get() : world.Find<PotatoWheelbarrow>();
    const Radio* set = radio ? radio->GetComponent<Radio>() : world.Find<Radio>();
    const SnowStorm* storm = snowStorm ? snowStorm.Get() : world.Find<SnowStorm>();
    return (barrow && barrow->HasObservedLoadState()) || (set && set->HasObservedSwitchOff()) ||
           (storm && storm->HasObservedStormProgress());
}

bool SaveManager::Refuse(std::string_view problem) {
    _lastProblem = std::string(problem);
    return false;
}

std::string SaveManager::SaveProblemText() const {
    return SaveProblem::Text(_lastProblem, Localization::Main().SelectedLocale());
}

bool SaveManager::TrySave() {
    if (!_ready || _suppressWrites) return Refuse(SaveProblem::Unavailable);
    if (!SaveSlots::IsValid(_autosaveSlot) || !CanSaveToSlot(_autosaveSlot)) _autosaveSlot = Slots().FirstEmpty();
    if (!SaveSlots::IsValid(_autosaveSlot)) return Refuse(SaveProblem::Full);
    return SaveToSlot(_autosaveSlot);
}

bool SaveManager::CanSaveToSlot(int32_t slot) {
    if (!_ready || _suppressWrites || !SaveSlots::IsValid(slot)) return false;
    return !Slots().Exists(slot) || (slot == _autosaveSlot && IsOwnedSlot(slot));
}

bool SaveManager::SaveToSlot(int32_t slot) {
    _lastProblem.reset();
    if (!CanSaveToSlot(slot) || !Parts().HasEssentials()) return Refuse(SaveProblem::Unavailable);
    if (const PeelSession* peel = PeelSession::Instance(); peel && peel->IsActive())
        return Refuse(SaveProblem::Peeling);
    if (HoldsStateTheBodyCannotCarry()) return Refuse(SaveProblem::Unsupported);
    try {
        return WriteSlot(slot);
    } catch (const std::exception& failure) {
        Log::Warning("Could not write shift: {}", failure.what());
        return Refuse(SaveProblem::Write);
    }
}

bool SaveManager::WriteSlot(int32_t slot) {
    SampleSafePose();
    Result<SaveSnapshot> built = ShiftCapture::Build(Parts(), _session, SaveTime::Now());
    if (!built.Ok()) {
        // A potato in the hand or a sack still pouring is the ordinary state of play, not a fault.
        Log::Info("Cannot capture shift: {}", built.Error());
        return Refuse(SaveProblem::Busy);
    }
    SaveSnapshot& snapshot = built.Value();
    if (Status admitted = ShiftRestore::Admit(snapshot, Parts()); !admitted) {
        Log::Warning("Cannot save shift: {}", admitted.Error());
        return Refuse(SaveProblem::Unsupported);
    }
    SaveSlots slots = Slots();
    const FileSystem::Path file = slots.PathFor(slot);
    // A name given to the slot survives its being written over.
    if (slots.Exists(slot)) {
        Result<SaveHeader> old = SaveGameIO::TryReadHeader(Files(), file);
        if (old.Ok() && old.Value().hasSummary) snapshot.summary.name = old.Value().summary.name;
    }
    if (Status written = SaveGameIO::Write(Files(), file, snapshot); !written) {
        Log::Warning("Could not write shift: {}", written.Error());
        return Refuse(SaveProblem::Write);
    }
    // The file is in place; if the preferences cannot be stored, the slot is ours for this run only.
    SlotOwnership::Record(Preferences::Main(), slot, snapshot.utcTicks);
    return true;
}

void SaveManager::Load(int32_t slot) {
    if (_ready) {
        ReloadIntoSlot(slot);
        return;
    }
    _suppressWrites = true;
    SaveSlots slots = Slots();
    std::optional<SaveSnapshot> snapshot = ShiftRestore::ReadSupported(slots, Files(), slot, Parts());
    if (!snapshot) {
        Log::Warning("Could not load this shift. Its save file was preserved.");
        return;
    }
    Status restored = Failure{""};
    try {
        restored = ShiftRestore::Restore(*snapshot, Parts(), _session);
    } catch (const std::exception& failure) {
        restored = Failure{failure.what()};
    }
    if (!restored) {
        Log::Error("Could not restore shift: {}", restored.Error());
        return;
    }
    _ready = true;
    if (IsOwnedSlot(slot)) _autosaveSlot = slot;
    _suppressWrites = false;
    ResetAutosaveTimer();
}

void SaveManager::ReloadIntoSlot(int slot) {
    SaveSlots slots = Slots();
    const Scene* scene = Owner().OwnerScene();
    if (!scene || !ShiftRestore::ReadSupported(slots, Files(), slot, Parts())) return;
    _suppressWrites = true;
    GameSession::StartFresh = false;
    GameSession::PendingLoadSlot = slot;
    if (!ShiftLoadingOverlay::StartCoveredReload(scene->Name())) SceneLoader::Load(scene->Name());
}
