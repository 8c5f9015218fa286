// The carving source of a mesh is made once for its content: a mesh loaded again, as every load of a
// shift does, finds the source of the first, so the caches keyed by the source's id do not grow per load.
#include "carving/source_mesh_cache.h"
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
std::unique_ptr<Mesh> Triangle(const std::string& name, float apex) {
    auto mesh = std::make_unique<Mesh>(name);
    mesh->SetPositions({{0, 0, 0}, {1, 0, 0}, {0, apex, 0}});
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(0, {0, 1, 2});
    return mesh;
}

TEST(SourceMeshCacheTest, AMeshLoadedAgainSharesItsSourceAndOtherContentDoesNot) {
    SourceMeshCache::Clear();
    const std::unique_ptr<Mesh> first = Triangle("Potato", 1);
    const std::shared_ptr<const SourceMesh> source = SourceMeshCache::For(*first);
    EXPECT_EQ(SourceMeshCache::For(*first), source);
    const std::unique_ptr<Mesh> reloaded = Triangle("Potato", 1);
    ASSERT_NE(reloaded->Id(), first->Id());
    EXPECT_EQ(SourceMeshCache::For(*reloaded)->instanceId, source->instanceId);
    const struct {
        const char* name;
        float apex;
    } others[] = {{"Potato", 2}, {"Stone", 1}};
    for (const auto& other : others) {
        const std::unique_ptr<Mesh> mesh = Triangle(other.name, other.apex);
        EXPECT_NE(SourceMeshCache::For(*mesh)->instanceId, source->instanceId) << other.name << " " << other.apex;
    }
    SourceMeshCache::Clear();
}
}  // namespace
