/*
 * Turns a slot file into a running shift in two stages: checking, then rebuilding. `ReadSupported`
 * reads the slot, has `Admit` hold it against the limits and the scene, and hands back a snapshot
 * only if all of that passes. `Restore` relies on this and uses the pile, economy, tracker and
 * sack template without testing them, so a snapshot must be admitted with the same parts first. It
 * rebuilds the pile, then the loose potatoes and sacks, then the counters and quests, and last the
 * player's pose.
 */
#include "persistence/saves/shift_restore.h"

#include "engine/core/log.h"
#include "frame/game_session.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "frame/player/player_move.h"
#include "persistence/saves/loose_potatoes.h"
#include "persistence/saves/save_game_io.h"
#include "persistence/saves/save_limits.h"
#include "persistence/saves/saved_sacks.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/economy/upgrade_manager.h"
#include "potatoes/peeling/tools/peel_tool_loadout.h"
#include "potatoes/pile/potato_pile_activator.h"
#include "potatoes/pile/potato_pile_renderer.h"
#include "progression/letters/letter_archive.h"
#include "progression/quests/quest_manager.h"

#include <algorithm>
#include <cmath>

namespace ShiftRestore {

namespace {

/// What this scene must have to rebuild the save. It makes no sacks yet.
Status AdmitScene(const SaveSnapshot& s, const ShiftParts& parts) {
    // The scene may hold more baked records than the save, not fewer: a save of 4000 fits a scene
    // of 5000, but not the other way round.
    if (parts.pile->Store().BakedTotal() < s.bakedTotal) return Failure{"The save's pile has more baked records."};
    if (s.hasQuest && !parts.quests) return Failure{"The save holds quests and the shift has none."};
    // An empty level list asks for no upgrade manager, just as knife 0 below asks for no loadout.
    if (!s.upgradeLevels.empty() && !(parts.upgrades && parts.upgrades->Levels().Supports(s.upgradeLevels)))
        return Failure{"The save's upgrade levels do not fit the shift's ladders."};
    if (s.selectedKnife != 0 && !(parts.loadout && parts.loadout->IsUnlocked(s.selectedKnife)))
        return Failure{"The save's knife is not in the shift's loadout."};
    if (!s.potatoes.empty() && !parts.activator) return Failure{"The shift makes no live potatoes."};
    // Sacks need both parts, because `RestorePotatoes` dereferences the template and the activator
    // for them.
    if (!s.sacks.empty() && !(parts.activator && parts.sackTemplate)) return Failure{"The shift makes no sacks."};
    return {};
}

// Clears the scene's sacks before anything is made, even when there is no activator. The early
// return then loses nothing, since `AdmitScene` refuses a save with potatoes or sacks in such a
// scene.
Status RestorePotatoes(const SaveSnapshot& s, const ShiftParts& parts) {
    SavedSacks::DiscardAll(parts.scene);
    if (!parts.activator) return {};
    const float threshold =
        parts.upgrades ? parts.upgrades->PeelCompleteThreshold() : UpgradeManager::DefaultPeelThreshold;
    for (const PotatoRecord& record : s.potatoes) {
        // The first potato that fails ends the restore; those already made stay in the scene.
        if (Status made = LoosePotatoes::Spawn(record, parts.scene, *parts.activator, threshold); !made) return made;
    }
    // Comes before the return for empty sacks, so the activator gets the expected total even when
    // the save has none.
    parts.activator->RestoreConservation(s.expectedTotal);
    if (s.sacks.empty()) return {};
    return SavedSacks::Restore(s.sacks, *parts.sackTemplate, *parts.activator);
}

bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Status RestorePile(const SaveSnapshot& s, PotatoPileStore& store) {
    // A save that carries no baked records at all holds only the potatoes put back.
    const bool whole = s.allBakedRemoved || s.bakedTotal == 0;
    // `Rebuild` works from the put-back potatoes alone, so the list of removed baked records
    // counts only on the other path.
    const bool restored = whole ? store.Rebuild(s.pile) : store.RestorePile(s.bakedTotal, s.removedBaked, s.pile);
    if (!restored) return Failure{IncompatiblePile};
    return {};
}

// Runs once the pile and potatoes stand, so a failure there leaves money, statistics and letters
// as they were.
void RestoreCounters(const SaveSnapshot& s, const ShiftParts& parts) {
    GameDifficulty::SetCurrent(GameDifficulty::Sanitize(static_cast<Difficulty>(s.summary.difficulty)));
    parts.economy->SetBalance(s.currency);
    if (parts.upgrades) parts.upgrades->Levels().Import(s.upgradeLevels);
    parts.tracker->RestoreCounters(s.statPeeled, s.statSold, s.statEarned, s.statRuined, s.statMachinePeeled,
                                   s.statFoundItems, s.statSacksRipped);
    LetterArchive::Import(s.letters);
    // The import runs even for a save without quests, with null, because it ends the hold that
    // `Restore` put on them.
    if (parts.quests) parts.quests->Import(s.hasQuest ? &s.quest : nullptr);
}

// The pose is taken whole or not at all: one NaN among its five numbers leaves the player where
// the scene put them. Turning the view is optional, moving is not.
void RestorePlayer(const SaveSnapshot& s, Player* player) {
    const bool finite = IsFinite(s.playerPosition) && std::isfinite(s.playerYaw) && std::isfinite(s.playerPitch);
    if (!s.hasPlayer || !finite || !player || !player->move) return;
    player->Move().Warp(s.playerPosition);
    if (player->look) player->Look().SetRotation(s.playerYaw, s.playerPitch);
}

}  // namespace

// The essentials come first because `AdmitScene` reads the pile without a null test.
Status Admit(const SaveSnapshot& snapshot, const ShiftParts& parts) {
    if (!parts.HasEssentials()) return Failure{"The shift lacks its pile, account or statistics."};
    if (Status sane = SaveLimits::Check(snapshot); !sane) return sane;
    return AdmitScene(snapshot, parts);
}

std::optional<SaveSnapshot> ReadSupported(SaveSlots& slots, FileSystem& files, int32_t slot, const ShiftParts& parts) {
    Result<SaveSnapshot> read = Failure{"no such slot"};
    // The slot number is tested before `Exists` or `PathFor` sees it; a bad or empty slot keeps
    // the failure set above.
    if (SaveSlots::IsValid(slot) && slots.Exists(slot)) read = SaveGameIO::TryRead(files, slots.PathFor(slot));
    if (!read.Ok()) {
        Log::Warning("Could not read shift slot {}.", slot);
        return std::nullopt;
    }
    if (Status admitted = Admit(read.Value(), parts); !admitted) {
        // The pile can be null here, since lacking essentials is one of the reasons `Admit`
        // refuses.
        const int32_t baked = parts.pile ? parts.pile->Store().BakedTotal() : 0;
        Log::Warning(
            "Shift slot {} incompatible: pile={}, activator={}, economy={}, tracker={}, quest={}, baked={}/{}. {}",
            slot, Log::Bool(parts.pile != nullptr), Log::Bool(parts.activator != nullptr),
            Log::Bool(parts.economy != nullptr), Log::Bool(parts.tracker != nullptr),
            Log::Bool(parts.quests != nullptr), read.Value().bakedTotal, baked, admitted.Error());
        return std::nullopt;
    }
    // The carves are tried last, once the slot is known to fit the limits and this scene.
    if (!SaveLimits::CheckCarveData(read.Value()).Ok()) return std::nullopt;
    return std::move(read).Value();
}

// On failure it returns at once: `session` is untouched and the quests are still suspended, so the
// caller must not let the shift run on.
Status Restore(const SaveSnapshot& s, const ShiftParts& parts, ShiftSession& session) {
    if (parts.quests) parts.quests->SuspendForLoad();
    if (parts.activator) parts.activator->PrepareForLoad();
    if (Status pile = RestorePile(s, parts.pile->Store()); !pile) return pile;
    if (Status potatoes = RestorePotatoes(s, parts); !potatoes) return potatoes;
    RestoreCounters(s, parts);
    if (parts.loadout && s.selectedKnife != parts.loadout->SelectedIndex())
        parts.loadout->ImportSelection(s.selectedKnife);
    // A play time of -5 becomes 0, so the clock cannot start below zero.
    session.playSeconds = std::max(SaveLimits::FiniteOrZero(s.summary.playSeconds), 0.0f);
    session.finished = s.summary.finished;
    session.ending = s.summary.ending;
    RestorePlayer(s, parts.player);
    return {};
}

}  // namespace ShiftRestore
