// Splines authored on an object: each a list of knots in the object's own space, read in the world.
#pragma once

#include "engine/core/spline.h"
#include "engine/scene/component.h"

#include <span>
#include <vector>

struct SplineKnots {
    std::vector<Vec3> knots;  ///< In the object's space.
    RECORD(SplineKnots, knots)
};

/// A value authored at normalised positions along a spline and straight between them; before the first
/// key and after the last it keeps their values.
struct SplineValueKey {
    float position = 0;  ///< 0 … 1 along the spline.
    float value = 0;
    RECORD(SplineValueKey, position, value)
};

/// The value of `keys` at `t`; 0 without keys.
float EvaluateAlong(std::span<const SplineValueKey> keys, float t);

class SplineContainer : public Component {
public:
    std::vector<SplineKnots> splines;
    AUTHORED(SplineContainer, splines)

    int SplineCount() const { return static_cast<int>(splines.size()); }
    /// Spline `index` with its knots carried into the world by the object's transform as it is now.
    Spline WorldSpline(int index) const;
};
