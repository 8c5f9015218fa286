#include "carving/source_mesh_cache.h"

#include "engine/render/mesh.h"

#include <map>
#include <vector>

namespace {

std::map<uint64_t, std::shared_ptr<const SourceMesh>>& Sources() {
    static std::map<uint64_t, std::shared_ptr<const SourceMesh>> sources;
    return sources;
}

/// Every distinct source made so far. A shift that is loaded again loads its meshes again, under new
/// ids; their sources are found here, so that the carving caches keyed by the source's id keep one
/// entry per mesh instead of one more per load.
std::vector<std::shared_ptr<const SourceMesh>>& Distinct() {
    static std::vector<std::shared_ptr<const SourceMesh>> distinct;
    return distinct;
}

bool SameContent(const SourceMesh& a, const SourceMesh& b) {
    return a.name == b.name && a.positions == b.positions && a.normals == b.normals && a.indices == b.indices;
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
    for (const std::shared_ptr<const SourceMesh>& known : Distinct()) {
        if (SameContent(*known, *source)) return entry = known;
    }
    Distinct().push_back(source);
    entry = std::move(source);
    return entry;
}

void SourceMeshCache::Clear() {
    Sources().clear();
    Distinct().clear();
}
