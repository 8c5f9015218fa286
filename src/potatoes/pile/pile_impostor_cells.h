// The pile's impostors baked into plain meshes, one a cell, made again only when the cell's visible
// potatoes change. A software rasteriser sets up and shades every instance of an instanced draw on its
// own, so tens of thousands of one-triangle instances cost far more than the same triangles in one mesh.
#pragma once

#include "engine/render/mesh.h"
#include "potatoes/pile/pile_cell.h"

#include <array>
#include <memory>
#include <vector>

/// How a cell's impostors are baked.
struct PileImpostorForm {
    const Mesh* impostor = nullptr;  ///< The one-potato mesh that every potato copies.
    int stride = 1;                  ///< One potato in `stride` is baked, ...
    float boost = 1;                 ///< ... this many times as large.
    bool bySubMesh = false;          ///< Each variant in a sub-mesh of its own; else all in sub-mesh 0.
    bool operator==(const PileImpostorForm&) const = default;
};

/// A baked corner carries its potato for the impostor material's shader, which turns it to the eye:
/// the potato's centre as the position, its long axis times its scale as the normal, and the corner of the
/// impostor mesh (its x and y) as the first texture channel. The mesh's box is the cell's.
class PileImpostorCells {
public:
    /// The impostors of cell `index` of `store`'s cells, baked again when the cell's visible potatoes or
    /// the form changed since the last time. Sub-mesh v holds variant v when the form asks for it. Within a
    /// sub-mesh the outermost potatoes along `outward` (the surface's normal over the cell) come first, so
    /// that from any side of the heap the potatoes on top are mostly drawn before those they hide, whose
    /// pixels the depth test then spares.
    const Mesh& For(const void* store, int32_t index, const PileCell& cell, const PileImpostorForm& form,
                    const Vec3& outward);
    /// Lets every baked mesh go.
    void Clear() { _baked.clear(), _store = nullptr; }

private:
    void Bake(const PileCell& cell, const PileImpostorForm& form, const Vec3& outward, Mesh& mesh);

    struct Baked {
        std::unique_ptr<Mesh> mesh;
        uint64_t drawSerial = 0;
        uint32_t impostorVersion = 0;
        PileImpostorForm form;
    };

    struct Order {
        float depth;  ///< Along the outward normal: the largest first.
        uint32_t potato;
        uint32_t subMesh;
    };
    std::vector<Order> _order;  ///< Scratch of `Bake`.
    const void* _store = nullptr;
    std::vector<std::array<Baked, 2>> _baked;  ///< Per cell: every potato, and the thinned few.
};
