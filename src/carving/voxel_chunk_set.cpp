#include "carving/voxel_chunk_set.h"

namespace {

IVec3 ChunkCoord(int index, const IVec3& dims) {
    const int slab = dims.x * dims.y;
    return IVec3(index % dims.x, (index % slab) / dims.x, index / slab);
}

constexpr int Unbounded = 1 << 30;

template <typename T>
void AssignTight(std::vector<T>& to, const std::vector<T>& from) {
    to.assign(from.begin(), from.end());
}

}  // namespace

void VoxelChunkSet::Initialize(const SdfField& field) {
    Dispose();
    _chunkDims = (field.Dims + 14) / ChunkSize;
}

void VoxelChunkSet::Dispose() {
    _chunks.clear();
    _chunks.shrink_to_fit();
    _lent.reset();
    _allDirtyPending = false;
    _reuse = false;
    _totalVertexCount = 0;
    _lastRebuilt.clear();
}

void VoxelChunkSet::CopyFrom(const VoxelChunkSet& source) {
    if (&source == this) return;
    Dispose();
    _chunkDims = source._chunkDims;
    CopyChunks(source);
}

void VoxelChunkSet::Borrow(std::shared_ptr<const VoxelChunkSet> source) {
    if (!source || source.get() == this) return;
    Dispose();
    _chunkDims = source->_chunkDims;
    _totalVertexCount = source->_totalVertexCount;
    _lastRebuilt = source->_lastRebuilt;
    // The lent chunks were built from the field this set starts from.
    _reuse = true;
    _changedMin = IVec3(Unbounded);
    _changedMax = IVec3(-Unbounded);
    _lent = std::move(source);
}

void VoxelChunkSet::Materialize() {
    if (!_lent) return;
    const std::shared_ptr<const VoxelChunkSet> lent = std::move(_lent);
    CopyChunks(*lent);
}

const VoxelChunkSet& VoxelChunkSet::Owner() const {
    const VoxelChunkSet* owner = this;
    while (owner->_lent) owner = owner->_lent.get();
    return *owner;
}

const std::vector<VoxelChunkSet::Chunk>& VoxelChunkSet::Chunks() const { return Owner()._chunks; }

void VoxelChunkSet::CopyChunks(const VoxelChunkSet& source) {
    const VoxelChunkSet& owner = source.Owner();
    _chunks.assign(ChunkCount(), Chunk{});
    if (owner._chunks.empty()) return;
    for (size_t i = 0; i < _chunks.size() && i < owner._chunks.size(); ++i)
        if (owner._chunks[i].created) _chunks[i] = owner._chunks[i];
    _totalVertexCount = owner._totalVertexCount;
}

void VoxelChunkSet::MarkAllDirty() {
    _reuse = false;
    if (_chunks.empty()) {
        _lent.reset();
        _allDirtyPending = true;
        return;
    }
    for (Chunk& chunk : _chunks) chunk.dirty = true;
}

void VoxelChunkSet::MarkDirty(const IVec3& voxelMin, const IVec3& voxelMax) {
    Materialize();
    if (_chunks.empty()) {
        _allDirtyPending = true;
        return;
    }
    if (_reuse) {
        _changedMin = Carve::Min(_changedMin, voxelMin);
        _changedMax = Carve::Max(_changedMax, voxelMax);
    }
    const IVec3 last = _chunkDims - 1;
    const IVec3 lo = glm::clamp((voxelMin - 1) / ChunkSize, IVec3(0), last);
    const IVec3 hi = glm::clamp((voxelMax + 1) / ChunkSize, IVec3(0), last);
    for (int z = lo.z; z <= hi.z; ++z)
        for (int y = lo.y; y <= hi.y; ++y)
            for (int x = lo.x; x <= hi.x; ++x) _chunks[x + _chunkDims.x * (y + _chunkDims.y * z)].dirty = true;
}

void VoxelChunkSet::RebuildDirty(const SurfaceInputs& in) {
    Materialize();
    if (_chunks.empty()) {
        _chunks.assign(ChunkCount(), Chunk{});
        _allDirtyPending = true;
    }
    _totalVertexCount = 0;
    _lastRebuilt.clear();
    SurfaceChunk& built = _built;
    for (int j = 0; j < int(_chunks.size()); ++j) {
        Chunk& chunk = _chunks[j];
        if (_allDirtyPending || chunk.dirty) {
            const bool wasNew = !chunk.created;
            chunk.created = true;
            const IVec3 cellMin = ChunkCoord(j, _chunkDims) * ChunkSize;
            const IVec3 cellMax = Carve::Min(cellMin + ChunkSize, in.current.Dims - 1);
            built.Clear();
            const SurfaceReuse reuse{chunk.lists, _changedMin, _changedMax};
            SurfaceNets::Build(in, cellMin, cellMax, built, _scratch,
                               _reuse && !_allDirtyPending && !wasNew ? &reuse : nullptr);
            AssignTight(chunk.lists.vertices, built.vertices);
            AssignTight(chunk.lists.normals, built.normals);
            AssignTight(chunk.lists.depths, built.depths);
            AssignTight(chunk.lists.skinIndices, built.skinIndices);
            AssignTight(chunk.lists.fleshIndices, built.fleshIndices);
            AssignTight(chunk.lists.cells, built.cells);
            chunk.support = {};
            chunk.dirty = false;
            _lastRebuilt.push_back(j);
        }
        if (chunk.created) _totalVertexCount += int(chunk.lists.vertices.size());
    }
    _allDirtyPending = false;
    _reuse = true;
    _changedMin = IVec3(Unbounded);
    _changedMax = IVec3(-Unbounded);
}

void VoxelChunkSet::ApplyToMesh(CarveMesh& mesh) const {
    const std::vector<Chunk>& chunks = Chunks();
    size_t vertices = 0, skin = 0, flesh = 0;
    for (const Chunk& chunk : chunks) {
        if (!chunk.created) continue;
        vertices += chunk.lists.vertices.size();
        skin += chunk.lists.skinIndices.size();
        flesh += chunk.lists.fleshIndices.size();
    }
    mesh.positions.resize(vertices);
    mesh.normals.resize(vertices);
    mesh.depths.resize(vertices);
    mesh.skinIndices.resize(skin);
    mesh.fleshIndices.resize(flesh);
    size_t v = 0, s = 0, f = 0;
    for (const Chunk& chunk : chunks) {
        if (!chunk.created) continue;
        const SurfaceChunk& lists = chunk.lists;
        std::copy(lists.vertices.begin(), lists.vertices.end(), mesh.positions.begin() + v);
        std::copy(lists.normals.begin(), lists.normals.end(), mesh.normals.begin() + v);
        std::copy(lists.depths.begin(), lists.depths.end(), mesh.depths.begin() + v);
        for (uint16_t index : lists.skinIndices) mesh.skinIndices[s++] = uint32_t(v + index);
        for (uint16_t index : lists.fleshIndices) mesh.fleshIndices[f++] = uint32_t(v + index);
        v += lists.vertices.size();
    }
    mesh.bounds = {};
    if (!mesh.positions.empty()) mesh.bounds = {mesh.positions[0], mesh.positions[0]};
    for (const Vec3& p : mesh.positions) {
        mesh.bounds.min = Carve::Min(mesh.bounds.min, p);
        mesh.bounds.max = Carve::Max(mesh.bounds.max, p);
    }
}

bool VoxelChunkSet::BuildHull(int directionCount, HullMesh& destination) {
    // An owning set keeps the tables it finds; a borrowing one finds the missing ones aside.
    const int n = int(ColliderHull::Directions(directionCount).size());
    const std::vector<Chunk>& chunks = Chunks();
    std::vector<ColliderHull::SupportTable> aside;
    aside.reserve(chunks.size());
    std::vector<ColliderHull::SupportPart> parts;
    for (size_t j = 0; j < chunks.size(); ++j) {
        const Chunk& chunk = chunks[j];
        if (!chunk.created) continue;
        const ColliderHull::SupportTable* table = &chunk.support;
        if (chunk.support.directionCount != n) {
            ColliderHull::SupportTable& found = _lent ? aside.emplace_back() : _chunks[j].support;
            ColliderHull::FindSupports(chunk.lists.vertices, directionCount, found);
            table = &found;
        }
        parts.push_back({chunk.lists.vertices, table});
    }
    return ColliderHull::TryBuildFromParts(parts, directionCount, destination);
}

IVec3 VoxelChunkSet::ChunkVoxelMin(int index) const { return ChunkCoord(index, _chunkDims) * ChunkSize; }

bool VoxelChunkSet::ChunkHasGeometry(int index) const {
    const std::vector<Chunk>& chunks = Chunks();
    if (index < 0 || index >= int(chunks.size()) || !chunks[index].created) return false;
    return !chunks[index].lists.skinIndices.empty() || !chunks[index].lists.fleshIndices.empty();
}

size_t VoxelChunkSet::MemoryBytes() const {
    size_t bytes = _chunks.capacity() * sizeof(Chunk) + _lastRebuilt.capacity() * sizeof(int) +
                   _scratch.cells.capacity() * sizeof(int) + _scratch.rowSides.capacity() +
                   _scratch.columnMasks.capacity() + _scratch.withVertex.capacity() * sizeof(IVec3) +
                   _built.MemoryBytes();
    for (const Chunk& chunk : _chunks)
        bytes += chunk.lists.MemoryBytes() + chunk.support.value.capacity() * sizeof(float) +
                 chunk.support.index.capacity() * sizeof(int);
    return bytes;
}
