// Draws the stored pile: the cells that a camera sees, their potatoes that are not buried, each with the
// mesh of its own distance from the eye. Near and far meshes go as instanced draws; the impostors of a cell
// as one plain mesh baked from its visible potatoes, in which the impostors of potatoes too near collapse.
#pragma once

#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"
#include "potatoes/pile/pile_impostor_cells.h"
#include "potatoes/pile/potato_pile_store.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

class Material;
class Mesh;

/// The meshes and material of one variant; null where there is none.
struct PileVariantLook {
    const Mesh* near = nullptr;
    const Mesh* far = nullptr;  ///< Null: the drawer's shared far mesh, else the near one.
    const Material* material = nullptr;
};

struct PileDrawSettings {
    float farDistance = 6;          ///< Metres from the eye to a potato beyond which the far mesh is drawn.
    float impostorDistance = 15;    ///< Beyond this the impostor is drawn, when there is one.
    const Mesh* farMesh = nullptr;  ///< Far mesh of the variants without their own.
    /// The one-potato impostor mesh that each cell bakes for its potatoes beyond `impostorDistance`, shared by every
    /// variant; null: no impostor tier. Its material's shader reads the baked corners (PileImpostorCells).
    const Mesh* impostorMesh = nullptr;
    const Material* impostorMaterial = nullptr;  ///< Null: each variant's own material.
    /// Beyond this (m) a cell draws one potato in `thinStride`, `thinScaleBoost` times as large, where a
    /// potato is a few pixels and a full count would cost without showing.
    float thinDistance = 10;
    int thinStride = 3;
    float thinScaleBoost = 1.6f;
    /// A cell whose surface turns away from the eye further than this (the cosine between its normal and
    /// the way to the eye) lies on the far side of the heap, behind the potatoes in front: it is skipped.
    /// -1 draws every cell.
    float backFacing = -0.3f;
    /// A cell that the heap itself hides from the eye (every line to its top passes under the heap's
    /// surface by more than this, metres) is skipped; negative draws every cell.
    float occlusionMargin = 0.1f;
};

class PileDrawer {
public:
    /// Adds what `camera` sees of the pile to `list` and returns how many potatoes that is. The list keeps
    /// the meshes and materials by pointer, the instancing copies among them: the drawer must outlive the
    /// frame's drawing.
    int Collect(PotatoPileStore& store, const std::vector<PileVariantLook>& looks, const PileDrawSettings& settings,
                const CameraView& camera, IVec2 surface, DrawList& list);
    /// The mesh and material a variant is drawn with at `sqrDistance` (squared metres from the eye).
    static PileVariantLook TierFor(const PileVariantLook& look, const PileDrawSettings& settings, float sqrDistance);
    /// Forgets the instancing copies of materials that had instancing off, the impostors' copies and the
    /// baked impostors.
    void Release() { _instancing.clear(), _hiding.clear(), _impostors.Clear(); }

    /// The float of an impostor material that collapses the impostors of potatoes this near the eye (metres).
    static constexpr const char* HideWithin = "_HideWithin";

private:
    const Material* Instancing(const Material* material);
    /// A copy of an impostor material that hides the impostors within the impostor distance.
    const Material* Hiding(const Material* material, float within);
    /// Adds the baked impostors of a cell that reaches beyond the impostor distance.
    void AddImpostors(const PotatoPileStore& store, int32_t index, const PileCell& cell,
                      const std::vector<PileVariantLook>& looks, const PileDrawSettings& settings, bool thin,
                      DrawList& list);
    std::span<const Mat4> Thinned(std::span<const Mat4> all, const PileDrawSettings& settings);
    /// Adds a cell's near and far potatoes of one variant, each with the mesh of its own distance; the
    /// impostors are the baked mesh's.
    void AddVariant(const PileVariantLook& look, const PileDrawSettings& settings, std::span<const Mat4> potatoes,
                    const Vec3& eye, DrawList& list);
    static bool FacesAway(const PotatoPileStore& store, const PileCell& cell, const Vec3& eye, float limit);
    static bool BehindTheHeap(PotatoPileStore& store, const PileCell& cell, const Vec3& eye, float margin);
    static bool LineUnderTheHeap(PotatoPileStore& store, const Vec3& eye, const Vec3& target, float margin);

    std::unordered_map<const Material*, std::shared_ptr<Material>> _instancing, _hiding;
    PileImpostorCells _impostors;
    std::vector<Mat4> _thinned;
    /// Scratch of `AddVariant`: the near and the far potatoes of a cell by squared distance and position in
    /// its list, then one tier's transforms in that order.
    std::array<std::vector<std::pair<float, uint32_t>>, 2> _nearest;
    std::vector<Mat4> _tier;
};
