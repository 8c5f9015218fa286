// What the menus read of the player's save slots: which is newest, whether one exists, and when it was
// saved. The save slots of the persistence area answer through it once they are set as the source;
// with no source set there are no saves to offer.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

struct MenuSlotInfo {
    int32_t slot = -1;
    bool readable = false;
    std::optional<std::chrono::system_clock::time_point> savedAtUtc;  ///< Only when readable.
};

class ISaveSlotSource {
public:
    virtual ~ISaveSlotSource() = default;
    /// The slot with the newest readable save; -1 for none.
    virtual int32_t MostRecent() = 0;
    /// False outside 0 to 5.
    virtual bool Exists(int32_t slot) = 0;
    virtual MenuSlotInfo Read(int32_t slot) = 0;
};

class SaveSlotSource {
public:
    static ISaveSlotSource* Current() { return s_current; }
    /// The source stays the caller's; null sets none.
    static void Set(ISaveSlotSource* source) { s_current = source; }

private:
    static inline ISaveSlotSource* s_current = nullptr;
};
