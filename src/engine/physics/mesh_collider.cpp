#include "engine/physics/mesh_collider.h"

void MeshCollider::SetGeometry(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    Refresh();
}

Shape MeshCollider::BuildShape(const Vec3& scale) const {
    std::vector<Vec3> scaled;
    scaled.reserve(_vertices.size());
    for (const Vec3& vertex : _vertices) scaled.push_back(vertex * scale);
    return convex ? Shape::ConvexHull(scaled) : Shape::Mesh(scaled, _indices);
}
