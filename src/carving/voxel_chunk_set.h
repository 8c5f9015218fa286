// The surface of a carved field in chunks of 16 cells a side, rebuilt only where the field changed.
#pragma once

#include "carving/carve_mesh.h"
#include "carving/collider_hull.h"
#include "carving/surface_nets.h"

#include <memory>
#include <vector>

/// A set is fresh (no chunks), borrowing (reads the chunks of another set, copied on the first change)
/// or owning. Potatoes of one mesh borrow the chunks of the first one until they are cut.
class VoxelChunkSet {
public:
    static constexpr int ChunkSize = 16;

    struct Chunk {
        SurfaceChunk lists;
        ColliderHull::SupportTable support;  ///< Found for the hull when first needed after a rebuild.
        bool dirty = false;
        bool created = false;
    };

    /// Forgets everything and sizes the set for `field`: enough chunks for `Dims` − 1 cells per axis.
    void Initialize(const SdfField& field);
    void Dispose();
    void CopyFrom(const VoxelChunkSet& source);
    /// Reads `source`'s chunks until this set is first changed.
    void Borrow(std::shared_ptr<const VoxelChunkSet> source);
    /// Turns a borrowing set into an owning copy.
    void Materialize();
    void MarkAllDirty();
    /// Marks the chunks holding voxels [voxelMin − 1, voxelMax + 1]: the changed voxels and their reach.
    void MarkDirty(const IVec3& voxelMin, const IVec3& voxelMax);
    /// Remeshes every dirty chunk from the fields; cells away from the boxes marked since the last
    /// rebuild keep their vertices.
    void RebuildDirty(const SurfaceInputs& in);
    /// Assembles all chunks into one mesh with the skin and flesh sub-meshes.
    void ApplyToMesh(CarveMesh& mesh) const;
    /// The collider hull of the surface `ApplyToMesh` assembles, the same as `ColliderHull::TryBuild`
    /// over its vertices; only chunks rebuilt since their last hull are scanned again.
    bool BuildHull(int directionCount, HullMesh& destination);

    IVec3 ChunkDims() const { return _chunkDims; }
    int ChunkCount() const { return _chunkDims.x * _chunkDims.y * _chunkDims.z; }
    int TotalVertexCount() const { return _totalVertexCount; }
    int LastRebuiltChunks() const { return int(_lastRebuilt.size()); }
    const std::vector<int>& LastRebuiltIndices() const { return _lastRebuilt; }
    IVec3 ChunkVoxelMin(int index) const;
    bool ChunkHasGeometry(int index) const;
    /// The chunk records of the set that owns them (this one or the one lent), empty while fresh.
    const std::vector<Chunk>& Chunks() const;
    size_t MemoryBytes() const;

private:
    void CopyChunks(const VoxelChunkSet& source);
    const VoxelChunkSet& Owner() const;

    std::vector<Chunk> _chunks;
    IVec3 _chunkDims{0};
    std::vector<int> _lastRebuilt;
    std::shared_ptr<const VoxelChunkSet> _lent;
    bool _allDirtyPending = false;
    bool _reuse = false;  ///< Only boxes were marked since the last rebuild, and they are `_changed…`.
    IVec3 _changedMin{0}, _changedMax{-1};
    int _totalVertexCount = 0;
    SurfaceScratch _scratch;
    SurfaceChunk _built;  ///< One chunk's lists while they are built, copied tight into the chunk.
};
