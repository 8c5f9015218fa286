// The signed-distance grid of the simpler carve path that works on a mesh without a potato body.
#pragma once

#include "carving/source_mesh.h"

#include <vector>

class MeshField {
public:
    MeshField(const IVec3& size, const Vec3& origin, float step, float band, std::vector<float> values)
        : Size(size), Origin(origin), Step(step), Band(band), Values(std::move(values)) {}

    IVec3 Size;
    Vec3 Origin;
    float Step, Band;
    std::vector<float> Values;  ///< x fastest.

    /// The grid of `source` sized like a potato body's field. Throws std::invalid_argument for a step
    /// that is not positive, an axis cap below 8 or a negative band, std::overflow_error for a grid
    /// too large to count.
    static MeshField Build(const SourceMesh& source, float requestedStep, int maxAxis, float minimumBand);
};
