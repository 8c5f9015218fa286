// What a container of potatoes reports to the touch readout and the save.
#pragma once

#include <cstdint>

class IPotatoStore {
public:
    virtual ~IPotatoStore() = default;
    virtual int32_t StoredCount() const = 0;
    virtual int32_t Capacity() const = 0;
};

/// A holder of raw potatoes that are not loose in the world.
class IRawPotatoHolder {
public:
    virtual ~IRawPotatoHolder() = default;
    virtual int32_t RawHeld() const = 0;
};
