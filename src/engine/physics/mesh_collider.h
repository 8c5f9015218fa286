// A collider of triangles: a convex hull around them for a body that moves, or the triangles
// themselves for scenery. The geometry comes from content (`mesh`) or from the game, in the object's
// own units.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/scene/field_readers.h"

#include <vector>

class MeshCollider : public Collider {
public:
    bool convex = false;
    AssetRef<CollisionMesh> mesh;  ///< Used until the game hands over geometry of its own.
    AUTHORED_EXTENDS(MeshCollider, Collider, convex, mesh)

    void SetGeometry(std::vector<Vec3> vertices, std::vector<uint32_t> indices);

protected:
    Shape BuildShape(const Vec3& scale) const override;

private:
    std::vector<Vec3> _vertices;
    std::vector<uint32_t> _indices;
    bool _handed = false;
};
