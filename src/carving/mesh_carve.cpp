/*
 * Keeps an untouched original field beside a working copy of its values. Strokes accumulate in the
 * copy, and each one that writes something rebuilds the whole surface from both.
 */
#include "carving/mesh_carve.h"

#include <stdexcept>

void MeshCarve::BeginCarve(std::shared_ptr<const SourceMesh> source, float requestedStep, int maxAxis, float minBand) {
    if (_original) throw std::logic_error("The mesh already has an active carve field.");
    if (!source) throw std::invalid_argument("source");
    // Built before any member is set, so a throw here leaves the object ready for another
    // `BeginCarve`.
    _original = MeshField::Build(*source, requestedStep, maxAxis, minBand);
    _source = std::move(source);
    _current = _original->Values;
}

SmoothBrush::Counts MeshCarve::ApplyLocalStroke(std::span<const Vec3> points, float radius, float maxDepth,
                                                float guardDepth, float skinDepth) {
    if (!_original) throw std::logic_error("A carve field must be initialized before cutting.");
    const SmoothBrush::Counts counts =
        SmoothBrush::Carve(*_original, _current, points, radius, maxDepth, guardDepth, skinDepth);
    if (counts.Written == 0) return counts;
    _generated = RecoveredSurface::Build(*_original, _current);
    return counts;
}
