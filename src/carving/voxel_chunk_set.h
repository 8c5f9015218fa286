// The surface of a carved field in chunks of 16 cells a side, rebuilt only where the field changed.
#pragma once

#include "carving/carve_mesh.h"
#include "carving/collider_hull.h"
#include "carving/surface_nets.h"

#include <memory>
#include <vector>

/// A set is fresh (no chunks) or holds one record a chunk. Records are shared between sets until one of
/// them rebuilds a chunk into a record of its own: a potato borrows every chunk of the first potato of
/// its mesh, and a cut replaces only the chunks it rebuilds, so a carved potato owns just those.
class VoxelChunkSet {
public:
    static constexpr int ChunkSize = 16;

    struct Chunk {
        SurfaceChunk lists;
        ColliderHull::SupportTable support;  ///< Found for the hull when first needed after a rebuild.
        bool created = false;
    };

    /// Forgets everything and sizes the set for `field`: enough chunks for `Dims` − 1 cells per axis.
    void Initialize(const SdfField& field);
    void Dispose();
    /// Shares every chunk of `source`, built from the field this set starts from.
    void Borrow(const VoxelChunkSet& source);
    void MarkAllDirty();
    /// Marks the chunks whose surface reads any of the changed voxels [changedMin, changedMax]: a chunk's
    /// cells and the ring below them read their corners and, for the normals, the voxels up to two steps
    /// beyond, so a chunk reads voxels from two below its first cell to one beyond its last corner. No
    /// other chunk can mesh differently.
    void MarkChanged(const IVec3& changedMin, const IVec3& changedMax);
    /// Remeshes every dirty chunk from the fields into a record of this set's own; cells away from the
    /// boxes marked since the last rebuild keep their vertices.
    void RebuildDirty(const SurfaceInputs& in);
    /// Assembles all chunks into one mesh with the skin and flesh sub-meshes, in the memory `mesh` holds
    /// when it has room.
    void ApplyToMesh(CarveMesh& mesh) const;
    /// The collider hull of the surface `ApplyToMesh` assembles, the same as `ColliderHull::TryBuild`
    /// over its vertices; only chunks rebuilt since their last hull are scanned again.
    bool BuildHull(int directionCount, HullMesh& destination);

    IVec3 ChunkDims() const { return _chunkDims; }
    int ChunkCount() const { return _chunkDims.x * _chunkDims.y * _chunkDims.z; }
    int TotalVertexCount() const { return _totalVertexCount; }
    int LastRebuiltChunks() const { return int(_lastRebuilt.size()); }
    const std::vector<int>& LastRebuiltIndices() const { return _lastRebuilt; }
    /// Whether any chunk is still read from another set.
    bool IsBorrowing() const;
    /// The chunks this set holds alone.
    int OwnChunks() const;
    IVec3 ChunkVoxelMin(int index) const;
    bool ChunkHasGeometry(int index) const;
    /// The record of a chunk, or null while the set is fresh or the chunk was never built.
    const Chunk* ChunkAt(int index) const;
    /// Bytes of the chunks this set holds alone and of its working lists.
    size_t MemoryBytes() const;

private:
    std::vector<std::shared_ptr<Chunk>> _chunks;  ///< Written only where this set holds the one reference.
    std::vector<uint8_t> _dirty;
    IVec3 _chunkDims{0};
    std::vector<int> _lastRebuilt;
    bool _allDirtyPending = false;
    bool _reuse = false;  ///< Only changed boxes were marked since the last rebuild; `_changed…` bounds them.
    IVec3 _changedMin{0}, _changedMax{-1};
    int _totalVertexCount = 0;
    SurfaceScratch _scratch;
    SurfaceChunk _built;  ///< One chunk's lists while they are built, copied tight into the chunk.
};
