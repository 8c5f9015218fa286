/*
 * Collect walks the store's cells and drops those that are empty, out of view, turned away from
 * the eye or hidden by the heap. The rest are split by distance: AddVariant sorts each variant's
 * near and far potatoes into instanced draws, while AddImpostors adds one baked mesh for the cell.
 * A cell that straddles the impostor distance takes both paths, so the tier choice, the hiding
 * distance and the cell tests must keep to the same limit, or potatoes there go missing.
 */
#include "potatoes/pile/pile_drawer.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <algorithm>

namespace {
/// Squared metres from `point` to the farthest corner of `box`.
float SqrFarthest(const Bounds& box, const Vec3& point) {
    // On each axis the farther of the two faces counts: for a box from 0 to 2 and a point at 0.5
    // the distances are 0.5 and 1.5, so 1.5 is taken.
    const Vec3 far = glm::max(glm::abs(point - box.min), glm::abs(box.max - point));
    return glm::dot(far, far);
}

constexpr size_t Impostor = 2;

/// 0 near, 1 far, 2 impostor.
size_t TierIndex(const PileDrawSettings& settings, float sqrDistance) {
    // The impostor limit is tested first, since a potato beyond it is normally beyond the far
    // limit too. Without an impostor mesh the far tier has no outer end.
    if (settings.impostorMesh && sqrDistance > settings.impostorDistance * settings.impostorDistance) return Impostor;
    return sqrDistance > settings.farDistance * settings.farDistance ? 1 : 0;
}
}  // namespace

// The thresholds are those of TierIndex and must change with them: AddVariant groups by one and
// fetches the mesh by the other. The chosen mesh is returned in `near`, whatever the tier.
PileVariantLook PileDrawer::TierFor(const PileVariantLook& look, const PileDrawSettings& settings, float sqrDistance) {
    if (settings.impostorMesh && sqrDistance > settings.impostorDistance * settings.impostorDistance)
        return {settings.impostorMesh, nullptr, settings.impostorMaterial ? settings.impostorMaterial : look.material};
    if (sqrDistance > settings.farDistance * settings.farDistance)
        return {look.far ? look.far : (settings.farMesh ? settings.farMesh : look.near), nullptr, look.material};
    return {look.near, nullptr, look.material};
}

// A material that already allows instancing is used as it is. Any other gets one copy, keyed by
// its address and kept until Release, so the caller's material stays unchanged.
const Material* PileDrawer::Instancing(const Material* material) {
    if (material->EnableInstancing()) return material;
    std::shared_ptr<Material>& copy = _instancing[material];
    if (!copy) {
        copy = material->Copy(material->Name() + " (instanced)");
        copy->SetEnableInstancing(true);
    }
    return copy.get();
}

const Material* PileDrawer::Hiding(const Material* material, float within) {
    std::shared_ptr<Material>& copy = _hiding[material];
    if (!copy) copy = material->Copy(material->Name() + " (baked)");
    // All items made from one source material share this copy, so it can hold only one distance at
    // a time.
    if (copy->GetFloat(HideWithin) != within) copy->SetFloat(HideWithin, within);
    return copy.get();
}

std::span<const Mat4> PileDrawer::Thinned(std::span<const Mat4> all, const PileDrawSettings& settings) {
    _thinned.clear();
    // The walk starts at the variant's first potato, as the baking of impostors does, so a thinned
    // cell that is drawn both ways picks the same potatoes in each. Ten potatoes at a stride of 3
    // leave numbers 0, 3, 6 and 9.
    for (size_t i = 0; i < all.size(); i += static_cast<size_t>(settings.thinStride)) {
        Mat4 matrix = all[i];
        // Only the three axis columns grow; column 3 is the position and must stay.
        for (int c = 0; c < 3; ++c) matrix[c] *= settings.thinScaleBoost;
        _thinned.push_back(matrix);
    }
    return _thinned;
}

void PileDrawer::AddVariant(const PileVariantLook& look, const PileDrawSettings& settings,
                            std::span<const Mat4> potatoes, const Vec3& eye, DrawList& list) {
    // Each potato by its own distance, for a cell is larger than a tier is deep: near the eye, only the
    // potatoes really near get the fine mesh. Nearest first, so that the depth test spares the pixels of
    // those they hide.
    for (auto& tier : _nearest) tier.clear();
    for (size_t i = 0; i < potatoes.size(); ++i) {
        const float sqrDistance = glm::dot(Vec3(potatoes[i][3]) - eye, Vec3(potatoes[i][3]) - eye);
        const size_t index = TierIndex(settings, sqrDistance);
        if (index != Impostor) _nearest[index].emplace_back(sqrDistance, static_cast<uint32_t>(i));
    }
    for (size_t index = 0; index < Impostor; ++index) {
        std::vector<std::pair<float, uint32_t>>& order = _nearest[index];
        if (order.empty()) continue;
        // Pairs compare by distance and then by index, so potatoes at equal distance keep a fixed
        // order.
        std::sort(order.begin(), order.end());
        _tier.clear();
        for (const auto& [sqrDistance, i] : order) _tier.push_back(potatoes[i]);
        // The nearest distance can stand for the whole group, because every member fell between
        // the same limits.
        const PileVariantLook tier = TierFor(look, settings, order.front().first);
        // `_tier` is refilled for the next group, so the list must hold its own copy of the
        // transforms once this call returns.
        if (tier.near && tier.material) list.AddInstanced(tier.near, 0, Instancing(tier.material), _tier);
    }
}

void PileDrawer::AddImpostors(const PotatoPileStore& store, int32_t index, const PileCell& cell,
                              const std::vector<PileVariantLook>& looks, const PileDrawSettings& settings, bool thin,
                              DrawList& list) {
    // Without a shared impostor material each variant needs its own, hence a sub-mesh for each;
    // the loop below then reads the sub-mesh number as the variant.
    const PileImpostorForm form{settings.impostorMesh, thin ? settings.thinStride : 1,
                                thin ? settings.thinScaleBoost : 1, settings.impostorMaterial == nullptr};
    const Mesh& mesh = _impostors.For(&store, index, cell, form, store.SurfaceNormal(cell));
    // Within the impostor distance the potatoes' own meshes are drawn. The impostors give way a little nearer,
    // so that rounding on either side leaves a potato drawn twice at worst, never missing.
    const float within = settings.impostorDistance * 0.999f;
    for (int sub = 0; sub < mesh.SubMeshCount(); ++sub) {
        const Material* material = settings.impostorMaterial;
        if (!material && static_cast<size_t>(sub) < looks.size()) material = looks[static_cast<size_t>(sub)].material;
        if (!material || mesh.IndexCount(sub) == 0) continue;
        DrawItem item;
        item.mesh = &mesh;
        item.subMesh = sub;
        item.material = Hiding(material, within);
        item.castShadows = false;
        list.Add(item);
    }
}

bool PileDrawer::FacesAway(const PotatoPileStore& store, const PileCell& cell, const Vec3& eye, float limit) {
    const Vec3& normal = store.SurfaceNormal(cell);
    const Vec3 toEye = eye - cell.bounds.Center();
    const float length = glm::length(toEye);
    // This compares the cosine with the limit without dividing. At -0.3 a cell is skipped once the
    // angle passes about 107 degrees. A zero normal gives 0, which is not below a negative limit,
    // so a cell without a fitted surface is kept.
    return length > 0 && glm::dot(normal, toEye) < limit * length;
}

bool PileDrawer::LineUnderTheHeap(PotatoPileStore& store, const Vec3& eye, const Vec3& target, float margin) {
    // In steps of a surface bin, leaving out the last half metre: the target's own potatoes.
    const float step = store.CellSize() / SurfaceBins, length = glm::length(Vec2(target.x - eye.x, target.z - eye.z));
    // `length` is measured on the ground, while the point's height is interpolated along the way.
    // A target within half a metre gets no samples and counts as not hidden.
    for (float along = step; along < length - 0.5f; along += step) {
        const Vec3 point = glm::mix(eye, target, along / length);
        if (store.SurfaceHeight(point) > point.y + margin) return true;
    }
    return false;
}

bool PileDrawer::BehindTheHeap(PotatoPileStore& store, const PileCell& cell, const Vec3& eye, float margin) {
    if (margin < 0) return false;
    const Bounds& box = cell.bounds;
    // The corners of the cell at the height of the highest potato over its square, and a potato more.
    const float top = std::min(box.max.y, store.SurfaceCeiling(cell) + 0.1f);
    const Vec3 corners[] = {{box.min.x, top, box.min.z},
                            {box.max.x, top, box.min.z},
                            {box.min.x, top, box.max.z},
                            {box.max.x, top, box.max.z}};
    // One clear line is enough to keep the cell.
    for (const Vec3& corner : corners)
        if (!LineUnderTheHeap(store, eye, corner, margin)) return false;
    return true;
}

int PileDrawer::Collect(PotatoPileStore& store, const std::vector<PileVariantLook>& looks,
                        const PileDrawSettings& settings, const CameraView& camera, IVec2 surface, DrawList& list) {
    if (store.Count() == 0) return 0;
    const Frustum frustum = camera.FrustumPlanes(surface);
    int visible = 0;
    for (size_t c = 0; c < store.Cells().size(); ++c) {
        const PileCell& stored = store.Cells()[c];
        if (stored.Total() == 0 || !frustum.Intersects(stored.bounds)) continue;
        const PileCell& cell = store.VisibleCell(static_cast<int32_t>(c));
        if (FacesAway(store, cell, camera.position, settings.backFacing) ||
            BehindTheHeap(store, cell, camera.position, settings.occlusionMargin))
            continue;
        // Counted before thinning, so the returned number does not fall when fewer potatoes are
        // drawn.
        visible += cell.VisibleCount();
        const float sqrDistance = cell.bounds.SqrDistance(camera.position);
        const bool thin = settings.thinStride > 1 && sqrDistance > settings.thinDistance * settings.thinDistance;
        const float sqrImpostor = settings.impostorDistance * settings.impostorDistance;
        // The farthest corner decides whether impostors are needed, the nearest point whether real
        // meshes still are. With a limit of 15 m, a cell reaching from 12 to 18 m gets both, one
        // from 16 to 20 m impostors only.
        if (settings.impostorMesh && SqrFarthest(cell.bounds, camera.position) > sqrImpostor)
            AddImpostors(store, static_cast<int32_t>(c), cell, looks, settings, thin, list);
        if (settings.impostorMesh && sqrDistance > sqrImpostor) continue;
        // Writing v + 1 < size() also copes with an empty drawStart, where size() - 1 would wrap.
        // Variants without a look are skipped.
        for (size_t v = 0; v + 1 < cell.drawStart.size() && v < looks.size(); ++v) {
            const uint32_t first = cell.drawStart[v], count = cell.drawStart[v + 1] - first;
            if (count == 0) continue;
            const std::span<const Mat4> all = std::span<const Mat4>(cell.draw).subspan(first, count);
            AddVariant(looks[v], settings, thin ? Thinned(all, settings) : all, camera.position, list);
        }
    }
    return visible;
}
