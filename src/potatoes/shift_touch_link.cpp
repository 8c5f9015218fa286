/*
 * Answers the touch layer by asking live objects afresh on each call, and keeps no state of its
 * own. Peeling questions go through `ActiveSession`, which yields a session only while it is
 * active; hand and bucket questions go through `Live`, which searches the current world. Where the
 * object is absent, the answer is false, zero or an empty optional, so callers need no check of
 * their own first.
 */
#include "potatoes/shift_touch_link.h"

#include "carving/potato_carve_state.h"
#include "engine/scene/world.h"
#include "potatoes/hand/potato_attractor.h"
#include "potatoes/hand/potato_bucket.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/peeling/tools/player_tool_switcher.h"

namespace {
template <typename T>
T* Live() {
    // The existence test comes first, so the current world is not asked for when there is none.
    return World::Exists() ? World::Current().Find<T>() : nullptr;
}

PeelSession* ActiveSession() {
    PeelSession* session = PeelSession::Instance();
    return session && session->IsActive() ? session : nullptr;
}
}  // namespace

bool ShiftTouchLink::IsPeeling() const { return ActiveSession() != nullptr; }

bool ShiftTouchLink::CanStartDirectTouch(Vec2 screenPoint) const {
    const PeelSession* session = ActiveSession();
    return session && session->CanStartDirectTouch(screenPoint);
}

bool ShiftTouchLink::TryGetTouchBladeScreenPoint(Vec2& point, bool& onPotato) const {
    const PeelSession* session = ActiveSession();
    // Without an active session the outputs are left unwritten, so a caller may read them only
    // after true.
    return session && session->TryGetTouchBladeScreenPoint(point, onPotato);
}

std::optional<TouchPeelState> ShiftTouchLink::PeelState() const {
    const PeelSession* session = ActiveSession();
    const PotatoInstance* potato = session ? session->Current() : nullptr;
    if (!potato) return std::nullopt;
    TouchPeelState state;
    state.completeThreshold = session->CompleteThreshold();
    if (const IPotatoCarveState* carve = potato->Carve()) {
        state.peeledFraction = carve->PeeledFraction();
        state.wasteFraction = carve->WasteFraction();
        state.remainingFraction = carve->RemainingFraction();
    } else {
        // A potato with no carve state counts as whole: 1 remaining, with the peeled and waste
        // fractions left at their defaults.
        state.remainingFraction = 1;
    }
    return state;
}

bool ShiftTouchLink::BucketInHand() const {
    const PlayerToolSwitcher* tools = Live<PlayerToolSwitcher>();
    return tools && tools->Current() == PlayerTool::Bucket;
}

bool ShiftTouchLink::BucketAvailable() const {
    const PlayerToolSwitcher* tools = Live<PlayerToolSwitcher>();
    return tools && tools->IsToolAvailable(PlayerTool::Bucket);
}

int ShiftTouchLink::BucketStock() const {
    const PotatoBucket* bucket = Live<PotatoBucket>();
    return bucket ? bucket->StoredCount() : 0;
}

bool ShiftTouchLink::BucketAimsAtRawBox() const {
    PotatoBucket* bucket = Live<PotatoBucket>();
    return bucket && bucket->HasAimedPourTarget();
}

int ShiftTouchLink::HandPotatoesInFlight() const {
    const PotatoAttractor* hand = Live<PotatoAttractor>();
    return hand ? hand->InFlightCount() : 0;
}
