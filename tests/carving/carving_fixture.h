// The potato that carving tests and benchmarks share, and a few ways to cut it.
#pragma once

#include "carving/potato_body.h"
#include "engine/render/gltf_mesh_reader.h"
#include "engine/render/mesh.h"
#include "engine/scene/assets.h"

#include <memory>
#include <random>
#include <string>

namespace CarvingFixture {

inline std::string ModelPath(int variant) {
    return std::string(MARVOLK_CONTENT_DIR) + "/models/potatoes/potato_" + std::to_string(variant) + ".glb";
}

/// The committed potato model as a carving source, or none when it cannot be read.
inline std::shared_ptr<const SourceMesh> LoadPotato(int variant = 0) {
    const std::optional<GltfMesh> gltf = ReadGltfMesh(ModelPath(variant));
    if (!gltf) return nullptr;
    auto mesh = std::make_shared<SourceMesh>();
    mesh->instanceId = SourceMesh::NextInstanceId();
    mesh->name = gltf->name;
    mesh->positions = gltf->positions;
    mesh->normals = gltf->normals;
    mesh->indices = gltf->indices;
    return mesh;
}

/// The committed potato model as a drawable mesh named by its content path; empty when it cannot be read.
inline AssetRef<Mesh> ModelAsset(int variant = 0) {
    const std::optional<GltfMesh> gltf = ReadGltfMesh(ModelPath(variant));
    auto mesh = std::make_shared<Mesh>(gltf ? gltf->name : "missing");
    if (gltf) {
        mesh->SetPositions(gltf->positions);
        mesh->SetNormals(gltf->normals);
        mesh->SetTriangles(0, gltf->indices);
        mesh->RecalculateBounds();
    }
    const uint64_t id = mesh->Id();
    return AssetRef<Mesh>(std::move(mesh), "models/potatoes/potato_" + std::to_string(variant) + ".glb", id);
}

struct Contacts {
    std::vector<Vec3> points, normals;
};

/// Contacts every 5 mm along `length` metres of the surface, centred where the ray from `from` towards
/// the centre meets it, heading along `along` in the surface's plane.
inline Contacts Pass(const PotatoBody& body, const Vec3& from, const Vec3& along, float length) {
    BladeSurfaceHit hit;
    Contacts pass;
    if (!body.RaycastLocal(Ray{from, Carve::Scaled(-from)}, 1.0f, hit)) return pass;
    const Vec3 side = Carve::Scaled(along - hit.Normal * Carve::Dot(along, hit.Normal));
    const int count = std::max(2, int(std::lround(length / 0.005f)) + 1);
    for (int i = 0; i < count; ++i) {
        pass.points.push_back(hit.Point + side * (length * (float(i) / float(count - 1) - 0.5f)));
        pass.normals.push_back(hit.Normal);
    }
    return pass;
}

/// A plain knife pass pressing `depth` with a blade of `halfWidth`.
inline BrushOp Stroke(const PotatoBody& body, const Vec3& from, const Vec3& along, float length, float halfWidth,
                      float depth) {
    const Contacts pass = Pass(body, from, along, length);
    return BrushOp::Lens(pass.points, pass.normals, std::vector<float>(pass.points.size(), depth), halfWidth);
}

/// A random stroke: place, direction, length, width, depth, serration and depth limits all drawn.
inline BrushOp RandomStroke(const PotatoBody& body, std::mt19937& random) {
    std::uniform_real_distribution<float> unit(-1, 1), share(0, 1);
    const Vec3 from = Carve::Scaled(Vec3(unit(random), unit(random), unit(random)) + 1e-3f) * 0.2f;
    const Contacts pass =
        Pass(body, from, Vec3(unit(random), unit(random), unit(random)), 0.005f + 0.03f * share(random));
    std::vector<float> depths;
    for (size_t i = 0; i < pass.points.size(); ++i) depths.push_back(0.0005f + 0.004f * share(random));
    const float halfWidth = 0.004f + 0.012f * share(random);
    BrushOp op = share(random) < 0.3f
                     ? BrushOp::SerratedLens(pass.points, pass.normals, depths, halfWidth, 0.004f,
                                             0.0015f * share(random), 0.006f, 0.001f * share(random), 0.01f)
                     : BrushOp::Lens(pass.points, pass.normals, depths, halfWidth);
    op.MaxDepthBelowOriginal = share(random) < 0.8f ? 0.006f * share(random) : 0.0f;
    op.GuardDepthBelowOriginal = share(random) < 0.6f ? 0.005f * share(random) : 0.0f;
    return op;
}

}  // namespace CarvingFixture
