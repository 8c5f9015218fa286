// Turning the running shift into a snapshot that the restore rebuilds exactly. The capture is strict: it
// refuses, with a message the player can act on, a shift that is in motion or that the format cannot
// hold, and it proves that no potato is lost by balancing the pile, the sacks and the loose potatoes
// against the shift's expected total. It changes nothing in the scene.
#pragma once

#include "engine/core/result.h"
#include "persistence/saves/save_snapshot.h"
#include "persistence/saves/shift_parts.h"

namespace ShiftCapture {

inline constexpr const char* Unbalanced = "Pile, loose potatoes and sacks do not balance.";

/// The shift as it stands, its summary filled, with the present moment as its save time; or the reason
/// it cannot be saved now. The parts must have their essentials.
Result<SaveSnapshot> Build(const ShiftParts& parts, const ShiftSession& session, int64_t utcTicks);

/// The slot list's pile figures: `pileRemaining` is what the shift still holds, `pileTotal` that and the
/// potatoes sold, and `progress` the share sold. A shift leaves most of its great pile unworked, so the
/// capture then replaces `progress` with the share of its pages (`PageShare`) when it has quests.
void FillPileFigures(SaveSummary& summary, int32_t expectedTotal, int32_t sold);

/// How far a shift has come, 0 to 1: the pages done and the open page's share of its objectives met, over
/// the page count; the open page counts at most 0.95 of a page, so that `PageOfShare` gives it back. 1
/// once every page is done; 0 without pages.
float PageShare(int32_t pagesDone, float openPageShare, int32_t pageCount);
/// The index of the page a `PageShare` was taken on; -1 without pages or for a negative share.
int32_t PageOfShare(float share, int32_t pageCount);

}  // namespace ShiftCapture
