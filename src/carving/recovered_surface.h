// Surface nets over a whole grid in one piece, with one triangle list: the simpler carve path's mesh.
#pragma once

#include "carving/mesh_field.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct SurfaceMesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  ///< Area-weighted from the triangles.
    std::vector<uint32_t> indices;
};

namespace RecoveredSurface {

/// The surface of `values` over `field`'s grid. Throws std::invalid_argument when `values` has another
/// length than the field's values.
SurfaceMesh Build(const MeshField& field, std::span<const float> values);

}  // namespace RecoveredSurface
