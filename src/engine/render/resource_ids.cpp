#include "engine/render/resource_ids.h"

namespace ResourceIds {
namespace {
uint64_t& Counter() {
    static uint64_t counter = 0;
    return counter;
}
std::vector<uint64_t>& Released() {
    // Never destroyed: resources held by other statics are released after it would be.
    static auto* released = new std::vector<uint64_t>();
    return *released;
}
}  // namespace

uint64_t Next() { return ++Counter(); }
void NoteReleased(uint64_t id) { Released().push_back(id); }
std::vector<uint64_t> TakeReleased() { return std::exchange(Released(), {}); }
}  // namespace ResourceIds
