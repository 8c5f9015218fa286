// The renderable surface of a carved potato, as plain data for the renderer to upload.
#pragma once

#include "carving/carve_math.h"

#include <cstdint>
#include <string>
#include <vector>

/// Two sub-meshes over one vertex list: 0 = skin, drawn with the skin material, 1 = cut flesh.
/// `depths` holds each vertex's depth below the original surface in metres: the renderer uploads it as
/// texture-coordinate channel 1, (0, 0, 0, depth).
struct CarveMesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<float> depths;
    std::vector<uint32_t> skinIndices;
    std::vector<uint32_t> fleshIndices;
    Carve::Box3 bounds;
    size_t MemoryBytes() const {
        return positions.capacity() * sizeof(Vec3) + normals.capacity() * sizeof(Vec3) +
               depths.capacity() * sizeof(float) +
               (skinIndices.capacity() + fleshIndices.capacity()) * sizeof(uint32_t);
    }
};
