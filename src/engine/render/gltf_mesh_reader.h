// Reads the geometry of a glTF model, through the same reader as every other model, so in our space.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Positions and normals (one per position, or none) and three indices a triangle.
struct GltfMesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<uint32_t> indices;
};

/// The first primitive of the first mesh of a .glb file; none, with `error` set, when the file is
/// missing or malformed (indices out of range included).
std::optional<GltfMesh> ReadGltfMesh(const std::string& path, std::string* error = nullptr);
