// A smooth path through a list of knots, and a value authored along such a path. Positions between
// knots follow a Catmull-Rom curve; a normalised position runs from 0 at the first knot to 1 at the
// last, evenly by length along the curve.
#pragma once

#include "engine/core/math.h"

#include <vector>

class Spline {
public:
    Spline() = default;
    /// Samples the curve through `knots` into `samplesPerSpan` straight pieces between each two knots.
    explicit Spline(std::vector<Vec3> knots, int samplesPerSpan = 16);

    int KnotCount() const { return static_cast<int>(_knots.size()); }
    /// Metres along the curve; 0 with fewer than two knots.
    float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }
    /// The point `t` (clamped to 0 … 1) of the way along the curve by length; the only knot, or the
    /// origin without any.
    Vec3 Evaluate(float t) const;
    /// The point of span `span` (between knots `span` and `span + 1`) at `u` from 0 to 1 of the span.
    Vec3 EvaluateSpan(int span, float u) const;

private:
    std::vector<Vec3> _knots;
    std::vector<Vec3> _samples;   ///< Points along the curve, from the first knot to the last.
    std::vector<float> _lengths;  ///< Metres from the start to each sample.
};
