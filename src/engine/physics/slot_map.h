// Storage that hands out generational handles, so that a handle to a removed item finds nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

template <typename T, typename Id>
class SlotMap {
public:
    /// Stores what `make` builds from the new item's handle.
    template <typename Make>
    Id Emplace(Make&& make) {
        uint32_t index;
        if (_free.empty()) {
            index = static_cast<uint32_t>(_slots.size());
            _slots.push_back({});
        } else {
            index = _free.back();
            _free.pop_back();
        }
        Slot& slot = _slots[index];
        const Id id{index, slot.generation};
        slot.item = make(id);
        return id;
    }

    T* Find(Id id) const {
        if (id.index >= _slots.size()) return nullptr;
        const Slot& slot = _slots[id.index];
        return slot.generation == id.generation ? slot.item.get() : nullptr;
    }

    /// Takes the item out; its handle and every copy of it read as stale from now on.
    std::unique_ptr<T> Remove(Id id) {
        if (!Find(id)) return nullptr;
        Slot& slot = _slots[id.index];
        if (++slot.generation == 0) slot.generation = 1;
        _free.push_back(id.index);
        return std::move(slot.item);
    }

    template <typename Visit>
    void ForEach(Visit&& visit) const {
        for (const Slot& slot : _slots)
            if (slot.item) visit(*slot.item);
    }

private:
    struct Slot {
        std::unique_ptr<T> item;
        uint32_t generation = 1;
    };
    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
};
