/*
 * Keeps a carved surface as one record per chunk and remeshes only the chunks marked dirty.
 * Initialize or Borrow sets the grid, the Mark methods flag chunks, RebuildDirty refills their
 * records, and ApplyToMesh and BuildHull read them. Sets share records through shared pointers,
 * and the use count decides whether a record may be written in place. Until the first rebuild a
 * fresh set has no flags to set, so marks are held in `_allDirtyPending`.
 */
#include "carving/voxel_chunk_set.h"

#include <algorithm>

namespace {

// Undoes the numbering x + dims.x · (y + dims.y · z): with dims (4, 3, 2), chunk 17 is at (1, 1,
// 1).
IVec3 ChunkCoord(int index, const IVec3& dims) {
    const int slab = dims.x * dims.y;
    return IVec3(index % dims.x, (index % slab) / dims.x, index / slab);
}

// Starts a changed box inside out, so that the first Min and Max take over the marked box as it
// is.
constexpr int Unbounded = 1 << 30;

template <typename T>
void AssignTight(std::vector<T>& to, const std::vector<T>& from) {
    to.assign(from.begin(), from.end());
}

const SurfaceChunk& NoLists() {
    static const SurfaceChunk none;
    return none;
}

}  // namespace

void VoxelChunkSet::Initialize(const SdfField& field) {
    Dispose();
    // Rounds `Dims` − 1 cells up to whole chunks: 33 voxels give 47 / 16 = 2, 34 give 48 / 16 = 3.
    _chunkDims = (field.Dims + 14) / ChunkSize;
}

// Drops only this set's hold on its records; those another set shares live on. `_chunkDims` and
// the working buffers stay.
void VoxelChunkSet::Dispose() {
    _chunks.clear();
    _chunks.shrink_to_fit();
    _dirty.clear();
    _allDirtyPending = false;
    _reuse = false;
    _totalVertexCount = 0;
    _lastRebuilt.clear();
}

void VoxelChunkSet::Borrow(const VoxelChunkSet& source) {
    // Dispose would empty the source as well if it were this set.
    if (&source == this) return;
    Dispose();
    _chunkDims = source._chunkDims;
    _chunks = source._chunks;
    _dirty.assign(_chunks.size(), 0);
    _allDirtyPending = source._allDirtyPending;
    _totalVertexCount = source._totalVertexCount;
    _lastRebuilt = source._lastRebuilt;
    // The shared chunks were built from the field this set starts from.
    _reuse = true;
    _changedMin = IVec3(Unbounded);
    _changedMax = IVec3(-Unbounded);
}

void VoxelChunkSet::MarkAllDirty() {
    // The extent of the change is unknown, so no old vertex may be carried over at the next
    // rebuild.
    _reuse = false;
    if (_chunks.empty()) {
        _allDirtyPending = true;
        return;
    }
    std::fill(_dirty.begin(), _dirty.end(), uint8_t(1));
}

void VoxelChunkSet::MarkChanged(const IVec3& changedMin, const IVec3& changedMax) {
    if (_chunks.empty()) {
        _allDirtyPending = true;
        return;
    }
    if (_reuse) {
        _changedMin = Carve::Min(_changedMin, changedMin);
        _changedMax = Carve::Max(_changedMax, changedMax);
    }
    // Chunk k reads voxels 16k − 2 … 16k + 17 (the last chunk of an axis fewer); the ring of cells below
    // the grid's first chunk does not exist, which the clamp covers.
    const IVec3 last = _chunkDims - 1;
    // Voxel 33 marks chunks 31 / 16 = 1 to 35 / 16 = 2: chunk 1 reads up to voxel 33 and chunk 2
    // from voxel 30.
    const IVec3 lo = glm::clamp((changedMin - 2) / ChunkSize, IVec3(0), last);
    const IVec3 hi = glm::clamp((changedMax + 2) / ChunkSize, IVec3(0), last);
    for (int z = lo.z; z <= hi.z; ++z)
        for (int y = lo.y; y <= hi.y; ++y)
            for (int x = lo.x; x <= hi.x; ++x) {
                const int chunk = x + _chunkDims.x * (y + _chunkDims.y * z);
                _dirty[static_cast<size_t>(chunk)] = 1;
            }
}

void VoxelChunkSet::RebuildDirty(const SurfaceInputs& in) {
    if (_chunks.empty()) {
        _chunks.assign(size_t(ChunkCount()), nullptr);
        _dirty.assign(_chunks.size(), 0);
        _allDirtyPending = true;
    }
    _totalVertexCount = 0;
    _lastRebuilt.clear();
    SurfaceChunk& built = _built;
    for (int j = 0; j < int(_chunks.size()); ++j) {
        std::shared_ptr<Chunk>& chunk = _chunks[size_t(j)];
        if (_allDirtyPending || _dirty[size_t(j)]) {
            // A chunk without a finished record has no earlier lists to reuse and is meshed in
            // full.
            const bool wasNew = !chunk || !chunk->created;
            const IVec3 cellMin = ChunkCoord(j, _chunkDims) * ChunkSize;
            const IVec3 cellMax = Carve::Min(cellMin + ChunkSize, in.current.Dims - 1);
            // Lists are built aside because `reuse` refers to the chunk's old lists, which must
            // stay whole until Build returns.
            built.Clear();
            const SurfaceReuse reuse{chunk ? chunk->lists : NoLists(), _changedMin, _changedMax};
            SurfaceNets::Build(in, cellMin, cellMax, built, _scratch,
                               _reuse && !_allDirtyPending && !wasNew ? &reuse : nullptr);
            // A record another set still reads is left to it; this set takes a new one.
            if (!chunk || chunk.use_count() > 1) chunk = std::make_shared<Chunk>();
            AssignTight(chunk->lists.vertices, built.vertices);
            AssignTight(chunk->lists.normals, built.normals);
            AssignTight(chunk->lists.depths, built.depths);
            AssignTight(chunk->lists.skinIndices, built.skinIndices);
            AssignTight(chunk->lists.fleshIndices, built.fleshIndices);
            AssignTight(chunk->lists.cells, built.cells);
            // The table was found for the former vertices; emptying it makes BuildHull search
            // again.
            chunk->support = {};
            chunk->created = true;
            _dirty[size_t(j)] = 0;
            _lastRebuilt.push_back(j);
        }
        if (chunk && chunk->created) _totalVertexCount += int(chunk->lists.vertices.size());
    }
    // From here on the emptied box gathers every marked change, until MarkAllDirty gives up on
    // bounds.
    _allDirtyPending = false;
    _reuse = true;
    _changedMin = IVec3(Unbounded);
    _changedMax = IVec3(-Unbounded);
}

void VoxelChunkSet::ApplyToMesh(CarveMesh& mesh) const {
    size_t vertices = 0, skin = 0, flesh = 0;
    for (const auto& chunk : _chunks) {
        if (!chunk || !chunk->created) continue;
        vertices += chunk->lists.vertices.size();
        skin += chunk->lists.skinIndices.size();
        flesh += chunk->lists.fleshIndices.size();
    }
    // Appended, not resized and overwritten: every byte is written once, into what the mesh holds already.
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.depths.clear();
    mesh.skinIndices.clear();
    mesh.fleshIndices.clear();
    mesh.positions.reserve(vertices);
    mesh.normals.reserve(vertices);
    mesh.depths.reserve(vertices);
    mesh.skinIndices.reserve(skin);
    mesh.fleshIndices.reserve(flesh);
    for (const auto& chunk : _chunks) {
        if (!chunk || !chunk->created) continue;
        const SurfaceChunk& lists = chunk->lists;
        // Indices count from the chunk's own first vertex: after 300 vertices of earlier chunks,
        // index 5 becomes 305.
        const auto base = uint32_t(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(), lists.vertices.begin(), lists.vertices.end());
        mesh.normals.insert(mesh.normals.end(), lists.normals.begin(), lists.normals.end());
        mesh.depths.insert(mesh.depths.end(), lists.depths.begin(), lists.depths.end());
        for (uint16_t index : lists.skinIndices) mesh.skinIndices.push_back(base + index);
        for (uint16_t index : lists.fleshIndices) mesh.fleshIndices.push_back(base + index);
    }
    mesh.bounds = {};
    // Growing from the first position keeps the origin out of the box unless the surface itself
    // spans it.
    if (!mesh.positions.empty()) mesh.bounds = {mesh.positions[0], mesh.positions[0]};
    for (const Vec3& p : mesh.positions) {
        mesh.bounds.min = Carve::Min(mesh.bounds.min, p);
        mesh.bounds.max = Carve::Max(mesh.bounds.max, p);
    }
}

bool VoxelChunkSet::BuildHull(int directionCount, HullMesh& destination) {
    // A chunk this set holds alone keeps the table found for it; a shared one without a table (which
    // the set that built it had not found) gets one aside.
    const int n = int(ColliderHull::Directions(directionCount).size());
    // `parts` keeps pointers into this list, so it is reserved for every chunk at once: growing it
    // would move the tables and leave those pointers dangling.
    std::vector<ColliderHull::SupportTable> aside;
    aside.reserve(_chunks.size());
    std::vector<ColliderHull::SupportPart> parts;
    for (const auto& chunk : _chunks) {
        if (!chunk || !chunk->created) continue;
        const ColliderHull::SupportTable* table = &chunk->support;
        if (chunk->support.directionCount != n) {
            // Writing a table into a shared record would change what another set reads.
            ColliderHull::SupportTable& found = chunk.use_count() > 1 ? aside.emplace_back() : chunk->support;
            ColliderHull::FindSupports(chunk->lists.vertices, directionCount, found);
            table = &found;
        }
        parts.push_back({chunk->lists.vertices, table});
    }
    return ColliderHull::TryBuildFromParts(parts, directionCount, destination);
}

// A use count has no direction: a set whose records others have borrowed answers true as well.
// Empty slots count 0.
bool VoxelChunkSet::IsBorrowing() const {
    return std::any_of(_chunks.begin(), _chunks.end(), [](const auto& chunk) { return chunk.use_count() > 1; });
}

int VoxelChunkSet::OwnChunks() const {
    return int(std::count_if(_chunks.begin(), _chunks.end(), [](const auto& c) { return c && c.use_count() == 1; }));
}

IVec3 VoxelChunkSet::ChunkVoxelMin(int index) const { return ChunkCoord(index, _chunkDims) * ChunkSize; }

const VoxelChunkSet::Chunk* VoxelChunkSet::ChunkAt(int index) const {
    if (index < 0 || index >= int(_chunks.size()) || !_chunks[size_t(index)]) return nullptr;
    return _chunks[size_t(index)]->created ? _chunks[size_t(index)].get() : nullptr;
}

// Vertices alone are not enough: a chunk may hold just those of its ring cells, whose quads belong
// to a neighbour.
bool VoxelChunkSet::ChunkHasGeometry(int index) const {
    const Chunk* chunk = ChunkAt(index);
    return chunk && (!chunk->lists.skinIndices.empty() || !chunk->lists.fleshIndices.empty());
}

size_t VoxelChunkSet::MemoryBytes() const {
    size_t bytes = _chunks.capacity() * sizeof(std::shared_ptr<Chunk>) + _dirty.capacity() +
                   _lastRebuilt.capacity() * sizeof(int) + _scratch.cells.capacity() * sizeof(int) +
                   _scratch.rowSides.capacity() + _scratch.columnMasks.capacity() +
                   _scratch.withVertex.capacity() * sizeof(IVec3) + _built.MemoryBytes();
    // Shared records are left out by each set that holds them, so a sum over all sets does not
    // include them.
    for (const auto& chunk : _chunks)
        if (chunk && chunk.use_count() == 1)
            bytes += sizeof(Chunk) + chunk->lists.MemoryBytes() + chunk->support.value.capacity() * sizeof(float) +
                     chunk->support.index.capacity() * sizeof(int);
    return bytes;
}
