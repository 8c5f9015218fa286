/*
 * Chooses between the shared mesh and a private copy bent by the blend-shape weights. DrawnMesh
 * asks NeedsMorph whether the copy still fits the source and the weights, and has Morph rebuild it
 * if not. The cache is mutable because this happens inside const calls.
 */
#include "engine/render/skinned_mesh_renderer.h"

int SkinnedMeshRenderer::BlendShapeCount() const {
    const Mesh* source = SharedMesh();
    return source ? static_cast<int>(source->BlendShapes().size()) : 0;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int shape) const {
    return shape >= 0 && static_cast<size_t>(shape) < blendShapeWeights.size()
               ? blendShapeWeights[static_cast<size_t>(shape)]
               : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    if (shape < 0 || shape >= BlendShapeCount()) return;
    if (blendShapeWeights.size() <= static_cast<size_t>(shape))
        blendShapeWeights.resize(static_cast<size_t>(shape) + 1, 0);
    blendShapeWeights[static_cast<size_t>(shape)] = Math::Clamp(weight, 0, 100);
}

bool SkinnedMeshRenderer::NeedsMorph(const Mesh& source) const {
    return !_morphed || _sourceId != source.Id() || _sourceVersion != source.Version() || _applied != blendShapeWeights;
}

void SkinnedMeshRenderer::Morph(const Mesh& source) const {
    // A change of weights alone reuses the copy; only another mesh or a new version of it makes a
    // fresh one.
    if (!_morphed || _sourceId != source.Id() || _sourceVersion != source.Version()) {
        _morphed = std::make_unique<Mesh>(source);
        _morphed->MarkDynamic();
    }
    // Starts from the source each time, so that deltas never pile up on an earlier result.
    std::vector<Vec3> positions = source.Positions(), normals = source.Normals();
    const auto& shapes = source.BlendShapes();
    for (size_t s = 0; s < shapes.size() && s < blendShapeWeights.size(); ++s) {
        // Clamped again because the weights are a public field that can bypass the setter. A
        // weight of 25 adds a quarter of each delta.
        const float w = Math::Clamp(blendShapeWeights[s], 0, 100) / 100.0f;
        if (w == 0) continue;
        for (size_t i = 0; i < positions.size() && i < shapes[s].positionDeltas.size(); ++i)
            positions[i] += shapes[s].positionDeltas[i] * w;
        for (size_t i = 0; i < normals.size() && i < shapes[s].normalDeltas.size(); ++i)
            normals[i] += shapes[s].normalDeltas[i] * w;
    }
    // Deltas can cancel a normal out, and normalizing a zero vector would divide by zero.
    for (Vec3& n : normals) n = glm::length(n) > 1e-6f ? glm::normalize(n) : Vec3(0, 1, 0);
    _morphed->SetPositions(std::move(positions));
    _morphed->SetNormals(std::move(normals));
    _morphed->RecalculateBounds();
    _applied = blendShapeWeights;
    _sourceId = source.Id(), _sourceVersion = source.Version();
}

const Mesh* SkinnedMeshRenderer::DrawnMesh() const {
    const Mesh* source = SharedMesh();
    if (!source) return nullptr;
    // True for an empty list too. Negative weights count as zero here, as they do in Morph.
    const bool still = std::all_of(blendShapeWeights.begin(), blendShapeWeights.end(), [](float w) { return w <= 0; });
    if (still || source->BlendShapes().empty()) return source;
    if (NeedsMorph(*source)) Morph(*source);
    return _morphed.get();
}
