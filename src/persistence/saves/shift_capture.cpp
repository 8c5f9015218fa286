/*
 * Gathers the running shift into a fresh snapshot and works out the figures of the slot list.
 * Build takes the pile, counters, story and player first, then sacks and loose potatoes, and hands
 * out a snapshot only if the potatoes add up. The summary comes last because it is drawn from
 * fields already captured.
 */
#include "persistence/saves/shift_capture.h"

#include "frame/game_session.h"
#include "persistence/saves/loose_potatoes.h"
#include "persistence/saves/saved_sacks.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/economy/upgrade_manager.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/peeling/tools/peel_tool_loadout.h"
#include "potatoes/pile/potato_pile_activator.h"
#include "potatoes/pile/potato_pile_renderer.h"
#include "progression/letters/letter_archive.h"
#include "progression/quests/quest_manager.h"

#include <algorithm>

namespace ShiftCapture {

namespace {

void CapturePile(PotatoPileStore& store, SaveSnapshot& s) {
    PileSaveState pile = store.CollectSaveState();
    s.pile = std::move(pile.live);
    s.removedBaked = std::move(pile.removedBaked);
    s.allBakedRemoved = pile.allBakedRemoved;
    s.bakedTotal = store.BakedTotal();
}

void CaptureCounters(const ShiftParts& parts, SaveSnapshot& s) {
    s.currency = parts.economy->Balance();
    // Upgrades, like quests and the loadout, may be missing and then leave defaults; the economy
    // and the tracker are used unchecked and must be there.
    if (parts.upgrades) parts.upgrades->Levels().Export(s.upgradeLevels);
    const PotatoTracker& t = *parts.tracker;
    s.statPeeled = t.PeeledCount();
    s.statSold = t.SoldCount();
    s.statEarned = t.TotalEarned();
    s.statRuined = t.RuinedCount();
    s.statMachinePeeled = t.MachinePeeledCount();
    s.statFoundItems = t.FoundItemCount();
    s.statSacksRipped = t.SackRippedCount();
}

void CaptureStory(const ShiftParts& parts, SaveSnapshot& s) {
    if (parts.quests) {
        s.hasQuest = true;
        parts.quests->Export(s.quest);
    }
    LetterArchive::Export(s.letters);
}

void CapturePlayer(const ShiftSession& session, SaveSnapshot& s) {
    s.hasPlayer = session.safePose.has_value();
    if (!s.hasPlayer) return;
    s.playerPosition = session.safePose->position;
    s.playerYaw = session.safePose->yaw;
    s.playerPitch = session.safePose->pitch;
}

/// The share of the open page's objectives that are met, each counted at most whole.
float OpenPageShare(const QuestManager& quests) {
    const QuestDefinition* page = quests.ActiveQuest();
    if (!page || page->objectives.empty()) return 0;
    double met = 0;
    for (size_t i = 0; i < page->objectives.size(); ++i) {
        const int64_t target = page->objectives[i].target;
        const int32_t index = static_cast<int32_t>(i);
        // A target of zero or less counts as met, which also keeps the division away from zero.
        // One finished objective and one at 1 of 4 give (1 + 0.25) / 2 = 0.625.
        met += quests.IsObjectiveDone(index) || target <= 0
                   ? 1.0
                   : std::clamp(double(quests.GetProgress(index)) / double(target), 0.0, 1.0);
    }
    return float(met / double(page->objectives.size()));
}

void FillSummary(const ShiftParts& parts, const ShiftSession& session, SaveSnapshot& s) {
    s.hasSummary = true;
    s.summary.peeled = s.statPeeled;
    s.summary.currency = s.currency;
    s.summary.playSeconds = session.playSeconds;
    s.summary.finished = session.finished;
    s.summary.ending = session.ending;
    s.summary.difficulty = static_cast<uint8_t>(GameDifficulty::Current());
    FillPileFigures(s.summary, s.expectedTotal, s.statSold);
    // With quests, progress through the pages replaces the pile-based figure that FillPileFigures
    // has just set.
    if (parts.quests) {
        const QuestManager& quests = *parts.quests;
        s.summary.progress = PageShare(quests.ActiveIndex(), OpenPageShare(quests), quests.PageCount());
    }
}

}  // namespace

void FillPileFigures(SaveSummary& summary, int32_t expectedTotal, int32_t sold) {
    summary.pileRemaining = expectedTotal;
    // Summed in 64 bits and then capped, so large counts cannot overflow. With 300 left and 100
    // sold the total is 400 and the progress 1 - 300/400 = 0.25.
    const int64_t total = int64_t(expectedTotal) + std::max(sold, 0);
    summary.pileTotal = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
    summary.progress = summary.pileTotal < 1
                           ? 0.0f
                           : std::clamp(1.0f - float(double(summary.pileRemaining) / summary.pileTotal), 0.0f, 1.0f);
}

// Two pages done and half of the third, out of five, give (2 + 0.5) / 5 = 0.5.
float PageShare(int32_t pagesDone, float openPageShare, int32_t pageCount) {
    if (pageCount < 1) return 0;
    if (pagesDone >= pageCount) return 1;
    // The open page never counts whole, so that the share always names the page it is on.
    const float open = std::clamp(openPageShare, 0.0f, 0.95f);
    return (float(std::max(pagesDone, 0)) + open) / float(pageCount);
}

// Inverse of PageShare: 0.5 of five pages gives 2.501, so index 2. The small addition keeps a
// whole page from rounding down to the one before, and is far below the 0.05 that the cap leaves
// free. A full share gives the last page; a negative or NaN share gives -1.
int32_t PageOfShare(float share, int32_t pageCount) {
    if (pageCount < 1 || !(share >= 0)) return -1;
    return std::clamp(static_cast<int32_t>(std::floor(share * float(pageCount) + 1e-3f)), 0, pageCount - 1);
}

Result<SaveSnapshot> Build(const ShiftParts& parts, const ShiftSession& session, int64_t utcTicks) {
    SaveSnapshot s;
    PotatoPileStore& store = parts.pile->Store();
    CapturePile(store, s);
    CaptureCounters(parts, s);
    CaptureStory(parts, s);
    s.selectedKnife = parts.loadout ? parts.loadout->SelectedIndex() : 0;
    CapturePlayer(session, s);
    if (const PeelSession* peel = PeelSession::Instance(); peel && peel->IsActive())
        return Failure{"Exit the peel session before saving."};
    // The stored pile starts the sum; sacks and loose potatoes are added to it before the
    // comparison.
    int64_t counted = store.Count();
    if (Status sacks = SavedSacks::Capture(parts.scene, s.sacks, counted); !sacks) return Failure{sacks.Error()};
    if (Status loose = LoosePotatoes::CaptureAll(parts.scene, s.potatoes); !loose) return Failure{loose.Error()};
    counted += int64_t(s.potatoes.size());
    // Without an activator nothing leaves the stored pile; before its first count nothing has.
    const int32_t expected = parts.activator ? parts.activator->ExpectedTotal() : -1;
    // Without an expected total the count itself is taken, and the check below then fails only if
    // the count does not fit 32 bits.
    s.expectedTotal = expected >= 0 ? expected : int32_t(counted);
    if (counted != s.expectedTotal) return Failure{Unbalanced};
    s.utcTicks = utcTicks;
    FillSummary(parts, session, s);
    return s;
}

}  // namespace ShiftCapture
