/*
 * Gathers where a row's ray crosses triangles, either from the whole index list or from a chosen
 * subset, and sorts the crossings so that a caller can walk them once from left to right.
 */
#include "carving/mesh_distance.h"

namespace MeshDistance {

void SortHits(std::span<float> hits) {
    for (size_t i = 1; i < hits.size(); ++i) {
        const float value = hits[i];
        size_t j = i;
        for (; j > 0 && hits[j - 1] > value; --j) hits[j] = hits[j - 1];
        hits[j] = value;
    }
}

int CollectRowHits(float y, float z, std::span<const Vec3> vertices, std::span<const uint32_t> indices,
                   float minimumArea, std::span<float> hits) {
    if (indices.empty() || hits.empty()) return 0;
    size_t count = 0;
    // The `t + 2` bound ignores an incomplete last triple: seven indices give two triangles.
    for (size_t t = 0; t + 2 < indices.size() && count < hits.size(); t += 3) {
        float x;
        if (RowHit(y, z, vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]], minimumArea, x))
            hits[count++] = x;
    }
    SortHits(hits.first(count));
    return int(count);
}

int CollectRowHits(float y, float z, std::span<const Vec3> vertices, std::span<const uint32_t> indices,
                   std::span<const int> triangles, float minimumArea, std::span<float> hits) {
    if (indices.empty() || hits.empty()) return 0;
    size_t count = 0;
    for (size_t i = 0; i < triangles.size() && count < hits.size(); ++i) {
        // Triangle numbers count triples, so number 5 reads indices 15, 16 and 17. Each number
        // must be valid for `indices`; nothing here checks it.
        const size_t t = size_t(triangles[i]) * 3;
        float x;
        if (RowHit(y, z, vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]], minimumArea, x))
            hits[count++] = x;
    }
    SortHits(hits.first(count));
    return int(count);
}

}  // namespace MeshDistance
