/*
 * Scales the chosen vertices into metres and builds a hull or a triangle mesh from them.
 */
#include "engine/physics/mesh_collider.h"

void MeshCollider::SetGeometry(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    _handed = true;
    Refresh();
}

Shape MeshCollider::BuildShape(const Vec3& scale) const {
    // Geometry handed over by the game wins over `mesh` from then on, even when it is empty.
    const bool authored = !_handed && mesh;
    const std::vector<Vec3>& vertices = authored ? mesh->vertices : _vertices;
    std::vector<Vec3> scaled;
    scaled.reserve(vertices.size());
    for (const Vec3& vertex : vertices) scaled.push_back(vertex * scale);
    return convex ? Shape::ConvexHull(scaled) : Shape::Mesh(scaled, authored ? mesh->indices : _indices);
}
