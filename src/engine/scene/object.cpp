/*
 * Keeps one process-wide table that maps a slot and generation to a live object. Construction
 * takes a slot and raises its generation, and destruction empties the slot and raises it again.
 * Find compares generations, so an old handle misses even after the slot has a new owner.
 */
#include "engine/scene/object.h"

#include <vector>

namespace {
struct Entry {
    Object* object = nullptr;
    uint32_t generation = 0;
};
struct Table {
    std::vector<Entry> entries{1};  // Slot 0 is never used.
    std::vector<uint32_t> free;
    uint64_t nextInstanceId = 0;
    size_t live = 0;
};
Table& TheTable() {
    static Table table;
    return table;
}
}  // namespace

Object::Object() {
    Table& table = TheTable();
    _instanceId = ++table.nextInstanceId;
    if (table.free.empty()) {
        _slot = static_cast<uint32_t>(table.entries.size());
        table.entries.emplace_back();
    } else {
        _slot = table.free.back();
        table.free.pop_back();
    }
    Entry& entry = table.entries[_slot];
    // The generation is odd while the slot is occupied: the first owner gets 1, its destruction
    // leaves 2, the next owner gets 3. Zero stays free to mean an unset Ref.
    _generation = ++entry.generation;
    entry.object = this;
    ++table.live;
}

Object::~Object() {
    Table& table = TheTable();
    Entry& entry = table.entries[_slot];
    entry.object = nullptr;
    ++entry.generation;  // Handles to this object now miss.
    table.free.push_back(_slot);
    --table.live;
}

Object* ObjectTable::Find(uint32_t slot, uint32_t generation) {
    const Table& table = TheTable();
    if (slot >= table.entries.size()) return nullptr;
    const Entry& entry = table.entries[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

size_t ObjectTable::LiveCount() { return TheTable().live; }
