/*
 * Samples authored curves and reads them from content. A key list goes through the constructor,
 * which puts it in time order; Evaluate relies on that order for its binary search.
 */
#include "engine/scene/curve.h"

#include <algorithm>

// The sort is stable, so keys sharing a time keep their given order. Two such keys between others
// make a step, from the first one's value to the second's.
Curve::Curve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    const auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const CurveKey& key) { return t < key.time; });
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t, t3 = t2 * t;
    // Tangents are value per unit of time, hence the factor span. Linear(0, 0, 2, 4) has slope 2;
    // at time 1, t is 0.5 and the terms are 0 + 0.5 + 2 - 0.5 = 2.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inTangent;
}

bool ReadValue(const ContentValue& value, Curve& out, LoadContext& context) {
    if (!value.IsArray()) {
        context.Error(fmt::format("expected a list of curve keys, not {}", value.Dump()));
        return false;
    }
    std::vector<CurveKey> keys;
    for (size_t i = 0; i < value.Size(); ++i) {
        const ContentValue key = value.At(i);
        const size_t size = key.Size();
        bool numbers = key.IsArray() && (size == 2 || size == 4);
        for (size_t j = 0; numbers && j < size; ++j) numbers = key.At(j).IsNumber();
        if (!numbers) {
            FieldScope scope(context, fmt::format("[{}]", i));
            context.Error("a curve key is [time, value] or [time, value, inTangent, outTangent]");
            return false;
        }
        // A two-number key gets zero tangents, so the curve flattens there: [[0, 0], [1, 10]]
        // gives 1.5625 at 0.25, not 2.5.
        const auto at = [&](size_t j) { return j < size ? static_cast<float>(key.At(j).Number()) : 0.0f; };
        keys.push_back({at(0), at(1), at(2), at(3)});
    }
    out = Curve(std::move(keys));
    return true;
}
