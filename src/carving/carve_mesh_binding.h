// The simpler carve path on a bare mesh object: its grid is carved by chains of spheres and the whole
// surface is rebuilt after each stroke that cuts. The carving diagnostics use it.
#pragma once

#include "carving/mesh_carve.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

#include <memory>
#include <span>

class CarveMeshBinding : public Component {
public:
    AUTHORED(CarveMeshBinding)

    /// Throws std::logic_error "The mesh already has an active carve field." for a second carve.
    void BeginCarve(const std::shared_ptr<Mesh>& source, float requestedStep, int maxAxis, float minBand);
    /// Throws std::logic_error before `BeginCarve`. A stroke that writes nothing keeps the shown mesh.
    SmoothBrush::Counts ApplyLocalStroke(std::span<const Vec3> points, float radius, float maxDepth, float guardDepth,
                                         float skinDepth);
    void ReleaseGeneratedMesh();
    /// The last surface built, else the source mesh; null before `BeginCarve`.
    const Mesh* CurrentMesh() const { return _generated ? _generated.get() : _source.get(); }

private:
    void Destroyed() override { ReleaseGeneratedMesh(); }

    MeshCarve _carve;
    std::shared_ptr<Mesh> _source, _generated;
};
