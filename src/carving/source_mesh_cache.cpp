#include "carving/source_mesh_cache.h"

#include "engine/render/mesh.h"

#include <map>

namespace {

std::map<uint64_t, std::shared_ptr<const SourceMesh>>& Sources() {
    static std::map<uint64_t, std::shared_ptr<const SourceMesh>> sources;
    return sources;
}

}  // namespace

std::shared_ptr<const SourceMesh> SourceMeshCache::For(const Mesh& mesh) {
    std::shared_ptr<const SourceMesh>& entry = Sources()[mesh.Id()];
    if (entry) return entry;
    auto source = std::make_shared<SourceMesh>();
    source->instanceId = SourceMesh::NextInstanceId();
    source->name = mesh.Name();
    source->positions = mesh.Positions();
    if (mesh.Normals().size() == mesh.Positions().size()) source->normals = mesh.Normals();
    for (int sub = 0; sub < mesh.SubMeshCount(); ++sub)
        source->indices.insert(source->indices.end(), mesh.Triangles(sub).begin(), mesh.Triangles(sub).end());
    entry = std::move(source);
    return entry;
}

void SourceMeshCache::Clear() { Sources().clear(); }
