/*
 * Reduces potato meshes, builds the impostor triangle and passes finished meshes to the glTF
 * writer.
 */
#include "pile_meshes.h"

#include "shared/gltf_writing.h"

#include <meshoptimizer.h>
#include <tiny_gltf.h>

GltfMesh PileMeshes::Simplified(const GltfMesh& mesh, size_t triangles) {
    std::vector<uint32_t> indices(mesh.indices.size());
    // The target counts indices, so 48 triangles ask for 144. The wide error limit of 1.0 lets the
    // count decide, though the simplifier may stop above it. The mesh needs at least one position.
    const size_t count =
        meshopt_simplify(indices.data(), mesh.indices.data(), mesh.indices.size(), &mesh.positions[0].x,
                         mesh.positions.size(), sizeof(Vec3), triangles * 3, 1.0f, 0, nullptr);
    indices.resize(count);
    std::vector<uint32_t> remap(mesh.positions.size(), UINT32_MAX);
    GltfMesh out{mesh.name, {}, {}, {}};
    // Vertices are renumbered in order of first use; UINT32_MAX marks one not yet copied.
    for (uint32_t& index : indices) {
        if (remap[index] == UINT32_MAX) {
            remap[index] = static_cast<uint32_t>(out.positions.size());
            out.positions.push_back(mesh.positions[index]);
            out.normals.push_back(mesh.normals[index]);
        }
        index = remap[index];
    }
    out.indices = std::move(indices);
    return out;
}

// Corners 2 from the centre put each edge exactly 1 away, touching the unit circle.
GltfMesh PileMeshes::Impostor() {
    return {"potato_pile_impostor",
            {{0, 2, 0}, {1.7320508f, -1, 0}, {-1.7320508f, -1, 0}},
            std::vector<Vec3>(3, Vec3(0, 0, 1)),
            {0, 1, 2}};
}

bool PileMeshes::Write(const std::string& path, const GltfMesh& mesh) {
    return GltfWriting::WriteMesh(path, "marvolk_pile_bake", mesh.name, mesh.positions, mesh.normals, mesh.indices);
}
