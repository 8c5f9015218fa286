// A collider of triangles: a convex hull around them for a body that moves, or the triangles
// themselves for scenery. The game hands over the geometry, in the object's own units.
#pragma once

#include "engine/physics/collider.h"

#include <vector>

class MeshCollider : public Collider {
public:
    bool convex = false;
    AUTHORED_EXTENDS(MeshCollider, Collider, convex)

    void SetGeometry(std::vector<Vec3> vertices, std::vector<uint32_t> indices);

protected:
    Shape BuildShape(const Vec3& scale) const override;

private:
    std::vector<Vec3> _vertices;
    std::vector<uint32_t> _indices;
};
