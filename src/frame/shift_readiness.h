// What the loading gate waits for besides the player: the parts of a shift scene that must have done
// their own preparation before the cover lifts. Each is found in the scene by type; a scene without one
// has nothing of that kind to wait for. The pile activator reports its carve warm-up and the save
// manager prepares the shift entry.
#pragma once

#include <cstdint>

class Player;

/// The carve meshes that live pile potatoes need, warmed up one variant a frame.
class ICarveWarmUp {
public:
    virtual ~ICarveWarmUp() = default;
    virtual bool IsMobileCarveReady() const = 0;
    virtual bool MobileCarveFailed() const = 0;
    /// Variants warmed so far, of `MobileCarveTotal`.
    virtual int32_t MobileCarveProgress() const = 0;
    virtual int32_t MobileCarveTotal() const = 0;
};

/// The answer of one attempt to prepare the shift entry.
struct ShiftEntryState {
    bool ready = false;
    bool failed = false;  ///< The chosen save could not be read; the file is kept.
};

/// Consumes the pending-shift flags once and either restores the chosen slot or starts fresh.
class IShiftEntry {
public:
    virtual ~IShiftEntry() = default;
    /// Asked each frame until it reports ready or failed; `warmUp` is null when the scene has none.
    virtual ShiftEntryState PrepareMobileEntry(Player& player, const ICarveWarmUp* warmUp) = 0;
};
