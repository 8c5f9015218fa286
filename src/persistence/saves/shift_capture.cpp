#include "persistence/saves/shift_capture.h"

#include "frame/game_session.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/economy/upgrade_manager.h"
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

void FillSummary(const ShiftSession& session, SaveSnapshot& s) {
    s.hasSummary = true;
    s.summary.peeled = s.statPeeled;
    s.summary.currency = s.currency;
    s.summary.playSeconds = session.playSeconds;
    s.summary.finished = session.finished;
    s.summary.ending = session.ending;
    s.summary.difficulty = static_cast<uint8_t>(GameDifficulty::Current());
    FillPileFigures(s.summary, s.expectedTotal, s.statSold);
}

}  // namespace

void FillPileFigures(SaveSummary& summary, int32_t expectedTotal, int32_t sold) {
    summary.pileRemaining = expectedTotal;
    const int64_t total = int64_t(expectedTotal) + std::max(sold, 0);
    summary.pileTotal = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
    summary.progress = summary.pileTotal < 1
                           ? 0.0f
                           : std::clamp(1.0f - float(double(summary.pileRemaining) / summary.pileTotal), 0.0f, 1.0f);
}

Result<SaveSnapshot> Build(const ShiftParts& parts, const ShiftSession& session, int64_t utcTicks) {
    SaveSnapshot s;
    PotatoPileStore& store = parts.pile->Store();
    CapturePile(store, s);
    CaptureCounters(parts, s);
    CaptureStory(parts, s);
    CapturePlayer(session, s);
    // Potatoes leave the stored pile only as live potatoes and sacks; while the scene makes none, what
    // is stored is the whole shift.
    s.expectedTotal = store.Count();
    s.utcTicks = utcTicks;
    FillSummary(session, s);
    return s;
}

}  // namespace ShiftCapture
