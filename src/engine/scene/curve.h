// An authored curve: keys of time and value with tangents, evaluated as cubic Hermite segments and held
// flat beyond its ends.
#pragma once

#include "engine/scene/field_readers.h"

#include <vector>

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);
    /// A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }

private:
    std::vector<CurveKey> _keys;  ///< Sorted by time.
};

/// [[time, value], [time, value, inTangent, outTangent], ...]
bool ReadValue(const ContentValue& value, Curve& out, LoadContext& context);
