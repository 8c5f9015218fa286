// The simpler carve path on a bare mesh: a grid from the mesh, carved by chains of spheres, with the
// whole surface rebuilt after every stroke that cuts. The diagnostics fixture uses it.
#pragma once

#include "carving/recovered_surface.h"
#include "carving/smooth_brush.h"

#include <memory>
#include <optional>

class MeshCarve {
public:
    /// Throws std::logic_error when a carve has already begun.
    void BeginCarve(std::shared_ptr<const SourceMesh> source, float requestedStep, int maxAxis, float minBand);
    /// Throws std::logic_error before `BeginCarve`. A stroke that writes nothing keeps the shown mesh.
    SmoothBrush::Counts ApplyLocalStroke(std::span<const Vec3> points, float radius, float maxDepth, float guardDepth,
                                         float skinDepth);
    void ReleaseGeneratedMesh() { _generated.reset(); }

    /// The last surface built, or none while the source mesh shows.
    const SurfaceMesh* GeneratedMesh() const { return _generated ? &*_generated : nullptr; }
    const SourceMesh* Source() const { return _source.get(); }

private:
    std::shared_ptr<const SourceMesh> _source;
    std::optional<MeshField> _original;
    std::vector<float> _current;
    std::optional<SurfaceMesh> _generated;
};
