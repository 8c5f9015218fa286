/*
 * Builds the store and the look of each variant on Wake, then hands both to the drawer for each
 * camera. Variant 0 is the renderer's own mesh and material; higher numbers go through
 * VariantEntry, and the lookups built on it settle what stands in for an empty field.
 */
#include "potatoes/pile/potato_pile_renderer.h"

void PotatoPileRenderer::Wake() {
    _entries.clear();
    // `_entries` points into `variants`, so that vector must not be resized after this. Entries
    // without a mesh are skipped and the numbers close up: with A, a meshless B and C, C is
    // variant 2.
    for (const PileVariant& variant : variants)
        if (variant.mesh && VariantCount() < MaxVariants) _entries.push_back(&variant);
    // The base weight goes first, so that weight number v belongs to variant v.
    PileStoreSettings settings{cellSize, hideBuriedBelow, {baseWeight}};
    for (const PileVariant* entry : _entries) settings.variantWeights.push_back(entry->weight);
    _store = std::make_unique<PotatoPileStore>(data.Shared(), std::move(settings));
    _store->Build();
    _drawer.Release();
    _looks.clear();
    for (int v = 0; v < VariantCount(); ++v) {
        const PileVariant* entry = VariantEntry(v);
        _looks.push_back({VariantMesh(v).Get(), entry ? entry->farMesh.Get() : nullptr, VariantPileMaterial(v)});
    }
}

void PotatoPileRenderer::Disabled() {
    DrawSource::Leave(*this);
    _drawer.Release();
}

PotatoPileStore& PotatoPileRenderer::Store() {
    // Before Wake this gives a store with no records; Wake replaces it, so references taken
    // earlier must not be kept.
    if (!_store) _store = std::make_unique<PotatoPileStore>(nullptr);
    return *_store;
}

const PileVariant* PotatoPileRenderer::VariantEntry(int v) const {
    return v >= 1 && v <= static_cast<int>(_entries.size()) ? _entries[static_cast<size_t>(v - 1)] : nullptr;
}

const AssetRef<Mesh>& PotatoPileRenderer::VariantMesh(int v) const {
    const PileVariant* entry = VariantEntry(v);
    return entry ? entry->mesh : mesh;
}

const Material* PotatoPileRenderer::VariantPileMaterial(int v) const {
    const PileVariant* entry = VariantEntry(v);
    return entry && entry->pileMaterial ? entry->pileMaterial.Get() : material.Get();
}

const Mesh* PotatoPileRenderer::VariantInstanceMesh(int v) const {
    const PileVariant* entry = VariantEntry(v);
    if (!entry) return nullptr;
    return entry->instanceMesh ? entry->instanceMesh.Get() : entry->mesh.Get();
}

const Material* PotatoPileRenderer::VariantInstanceMaterial(int v) const {
    const PileVariant* entry = VariantEntry(v);
    return entry ? entry->instanceMaterial.Get() : nullptr;
}

void PotatoPileRenderer::CollectDraws(const CameraView& camera, IVec2 surface, DrawList& list) {
    // Reset first, so that a renderer without a store reports 0.
    _visibleCount = 0;
    if (!_store) return;
    const PileDrawSettings settings{
        farDistance,  impostorDistance, farMesh.Get(),  impostorMesh.Get(), impostorMaterial.Get(),
        thinDistance, thinStride,       thinScaleBoost, backFacing,         occlusionMargin};
    _visibleCount = _drawer.Collect(*_store, _looks, settings, camera, surface, list);
}
