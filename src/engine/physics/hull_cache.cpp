/*
 * Holds built hulls in one list ordered by use, behind a mutex that both functions take. Add does
 * not look for an equal entry, so callers try Find first.
 */
#include "engine/physics/hull_cache.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

struct Entry {
    std::vector<Vec3> points;
    Shape shape;
};

struct Entries {
    std::mutex mutex;
    std::vector<Entry> list;  ///< The most recently used first.
};

Entries& TheEntries() {
    static Entries entries;
    return entries;
}

}  // namespace

std::optional<Shape> HullCache::Find(std::span<const Vec3> points) {
    Entries& entries = TheEntries();
    const std::lock_guard lock(entries.mutex);
    std::vector<Entry>& list = entries.list;
    // Compares length, values and order: the same points in another order are a miss.
    const auto found = std::find_if(list.begin(), list.end(), [&](const Entry& entry) {
        return std::equal(points.begin(), points.end(), entry.points.begin(), entry.points.end());
    });
    if (found == list.end()) return std::nullopt;
    // Moves the match to the front and keeps the rest in order: A B C becomes C A B when C is
    // found.
    std::rotate(list.begin(), found, found + 1);
    return list.front().shape;
}

void HullCache::Add(std::span<const Vec3> points, const Shape& shape) {
    Entries& entries = TheEntries();
    const std::lock_guard lock(entries.mutex);
    std::vector<Entry>& list = entries.list;
    if (list.size() == Capacity) list.pop_back();
    list.insert(list.begin(), Entry{{points.begin(), points.end()}, shape});
}
