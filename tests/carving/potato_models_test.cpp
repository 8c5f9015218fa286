// The committed potato models: saves refer to them, so their geometry is pinned.
#include "carving_fixture.h"
#include "potato_models/potato_shape.h"

#include <gtest/gtest.h>

#include <map>

namespace {

uint64_t GeometryHash(const GltfMesh& mesh) {
    uint64_t hash = 1469598103934665603ull;
    const auto add = [&](const void* data, size_t size) {
        for (size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
    };
    for (const Vec3& p : mesh.positions) add(&p, sizeof(p));
    for (const Vec3& n : mesh.normals) add(&n, sizeof(n));
    add(mesh.indices.data(), mesh.indices.size() * sizeof(uint32_t));
    return hash;
}

TEST(PotatoModelsTest, CommittedShapesAreClosedPotatoSizedAndPinned) {
    // As the model reader gives them, in our space.
    const uint64_t pinned[] = {17678204158157170480ull, 5531954328127816444ull, 5697239719136915731ull,
                               1174892933670008707ull};
    for (int variant = 0; variant < 4; ++variant) {
        std::string error;
        const std::optional<GltfMesh> mesh = ReadGltfMesh(CarvingFixture::ModelPath(variant), &error);
        ASSERT_TRUE(mesh) << error;
        EXPECT_EQ(GeometryHash(*mesh), pinned[variant]) << "variant " << variant;
        const size_t triangles = mesh->indices.size() / 3;
        EXPECT_GE(triangles, 1000u);
        EXPECT_LE(triangles, 2000u);
        ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
        Vec3 lo(1e9f), hi(-1e9f);
        for (const Vec3& p : mesh->positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
        const Vec3 size = (hi - lo) * 100.0f;
        EXPECT_NEAR(size.x, 10, 1.5);
        EXPECT_NEAR(size.y, 7, 1.2);
        EXPECT_NEAR(size.z, 6, 1.2);
        std::map<std::pair<uint32_t, uint32_t>, int> edges;
        for (size_t t = 0; t < mesh->indices.size(); t += 3)
            for (int k = 0; k < 3; ++k) ++edges[{mesh->indices[t + k], mesh->indices[t + (k + 1) % 3]}];
        for (const auto& [edge, count] : edges) ASSERT_EQ(count, 1) << "variant " << variant;
        for (const auto& [edge, count] : edges) ASSERT_TRUE(edges.count({edge.second, edge.first}));
        // Read in our space, every vertex lies on the shape it was made from, not on its mirror image.
        const PotatoShape shape = PotatoShape::Variant(variant);
        for (size_t i = 0; i < mesh->positions.size(); ++i) {
            EXPECT_NEAR(Carve::Length(mesh->normals[i]), 1.0f, 1e-4f);
            EXPECT_GT(Carve::Dot(mesh->normals[i], mesh->positions[i]), 0);
            const Vec3 p = mesh->positions[i];
            ASSERT_NEAR(Carve::Length(p), shape.Radius(p / Carve::Length(p)), 1e-6f) << "variant " << variant;
        }
        // Front faces wind clockwise in our space: (b - a) × (c - a) points out of the potato.
        for (size_t t = 0; t < mesh->indices.size(); t += 3) {
            const Vec3 a = mesh->positions[mesh->indices[t]], b = mesh->positions[mesh->indices[t + 1]],
                       c = mesh->positions[mesh->indices[t + 2]];
            ASSERT_GT(Carve::Dot(glm::cross(b - a, c - a), a + b + c), 0) << "variant " << variant;
        }
    }
}

}  // namespace
