// What the touch layer asks of the shift. The peel session, the tools, the bucket, the hand puller and
// the quests live in later areas, and the game sets a link that answers for them when it starts; until
// then the layer sees a player who walks with the hand, never peels and has no quest page.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the peel readout shows of the potato in the session.
struct TouchPeelState {
    float peeledFraction = 0, completeThreshold = 0, rotRemaining = 0, wasteFraction = 0, remainingFraction = 0;
    int blood = 0;
    int64_t comboBonus = 0;  ///< Hundredths of a ruble.
    /// The price rules' factors, when a peel display in the scene carries them.
    struct Price {
        double paidBasePrice = 0;  ///< Hundredths of a ruble.
        double wasteMultiplier = 1, bloodMultiplier = 1, rotMultiplier = 1;
    };
    std::optional<Price> price;
};

/// The active quest page as the journal lists it.
struct TouchJournalPage {
    std::string title, flavor;
    int index = 0, count = 0;  ///< The page's place, from 0, among `count` pages.
    struct Objective {
        std::string label;  ///< Already filled with its progress.
        bool done = false;
    };
    std::vector<Objective> objectives;
};

class TouchShiftLink {
public:
    virtual ~TouchShiftLink() = default;

    /// The link in use: the one set last, or the plain walking one.
    static TouchShiftLink& Current();
    /// Null goes back to the plain link. The setter keeps ownership.
    static void Set(TouchShiftLink* link);

    virtual bool IsPeeling() const { return false; }
    /// Whether a finger at `screenPoint` lands on the potato in the session, within reach of the blade.
    virtual bool CanStartDirectTouch(Vec2 /*screenPoint*/) const { return false; }
    /// Where the knife meets the potato on the screen while touch peels; `onPotato` when the last ray hit.
    virtual bool TryGetTouchBladeScreenPoint(Vec2& /*point*/, bool& /*onPotato*/) const { return false; }
    virtual std::optional<TouchPeelState> PeelState() const { return std::nullopt; }
    virtual bool BucketInHand() const { return false; }
    virtual bool BucketAvailable() const { return false; }
    virtual int BucketStock() const { return 0; }
    virtual bool BucketAimsAtRawBox() const { return false; }
    virtual int HandPotatoesInFlight() const { return 0; }
    virtual std::optional<TouchJournalPage> ActivePage() const { return std::nullopt; }
};
