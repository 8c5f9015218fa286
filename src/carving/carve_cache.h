// What potatoes of one mesh share: the original field, its solid counts and the birth chunks and hull.
#pragma once

#include "carving/collider_hull.h"
#include "carving/sdf_field.h"
#include "carving/source_mesh.h"
#include "carving/voxel_chunk_set.h"

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

/// The uncarved field of a mesh at one voxel size, with the mesh's smooth normal per voxel.
struct CachedOriginal {
    SdfField field;
    std::vector<uint32_t> smoothNormals;
};

/// The surface of the first potato of a mesh, borrowed by every uncut potato of that mesh.
struct PotatoBirth {
    std::shared_ptr<const VoxelChunkSet> chunks;
    std::shared_ptr<const HullMesh> hull;  ///< None when the surface gave no hull.
};

/// Entries live until `Clear` (the application's quit); bodies keep what they took from it alive.
class CarveCache {
public:
    using SolidKey = std::pair<int, int>;
    using BirthKey = std::tuple<int, int, int>;
    struct SolidCounts {
        int solid = 0, skin = 0;
    };

    /// The cache that all potatoes of the running game share.
    static CarveCache& Shared();
    /// (mesh id × 397) XOR round-half-even(size × 10⁶), in 32-bit wrap-around arithmetic.
    static int OriginalKey(int meshInstanceId, float size);

    /// The original field of `mesh` at `voxelSize`, voxelized on first use. Keyed by mesh and voxel size
    /// only: a later request with another cap or band gets the first one's field.
    std::shared_ptr<const CachedOriginal> GetOriginal(const SourceMesh& mesh, float minBand, float voxelSize,
                                                      int maxDimPerAxis);
    std::optional<SolidCounts> FindSolidCounts(const SolidKey& key) const;
    void StoreSolidCounts(const SolidKey& key, SolidCounts counts) { _solidCounts[key] = counts; }
    const PotatoBirth* FindBirth(const BirthKey& key) const;
    void StoreBirth(const BirthKey& key, PotatoBirth birth) { _births[key] = std::move(birth); }
    void Clear();

private:
    std::map<int, std::shared_ptr<const CachedOriginal>> _originals;
    std::map<SolidKey, SolidCounts> _solidCounts;
    std::map<BirthKey, PotatoBirth> _births;
};
