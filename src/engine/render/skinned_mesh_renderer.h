// A mesh renderer whose mesh is morphed by blend-shape weights, e.g. a sack that tears open.
#pragma once

#include "engine/render/mesh_renderer.h"

#include <memory>
#include <vector>

/// Draws its mesh moved towards each blend shape by the shape's weight, from 0 (the mesh as it is) to 100
/// (the full shape). The morphed copy is made again only when a weight or the mesh changes.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::vector<float> blendShapeWeights;  ///< 0 to 100 a shape, in the mesh's order.
    AUTHORED_EXTENDS(SkinnedMeshRenderer, MeshRenderer, blendShapeWeights)

    int BlendShapeCount() const;
    /// 0 for a shape that has no weight set.
    float GetBlendShapeWeight(int shape) const;
    /// Clamped to 0 … 100; a shape the mesh lacks is ignored.
    void SetBlendShapeWeight(int shape, float weight);
    const Mesh* DrawnMesh() const override;

private:
    bool NeedsMorph(const Mesh& source) const;
    void Morph(const Mesh& source) const;

    mutable std::unique_ptr<Mesh> _morphed;
    mutable std::vector<float> _applied;
    mutable uint64_t _sourceId = 0;
    mutable uint32_t _sourceVersion = 0;
};
