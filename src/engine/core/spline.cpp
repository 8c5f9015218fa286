/*
 * Turns a list of knots into a chain of short straight pieces once, in the constructor, and keeps
 * a running total of their lengths beside it. `Evaluate` then finds a position by a search in that
 * table instead of working out the curve again, while `EvaluateSpan` goes back to the knots. The
 * samples and the lengths run in parallel, with the same size and the same index.
 */
#include "engine/core/spline.h"

#include <algorithm>

namespace {
/// The uniform Catmull-Rom blend of four points at `u` between the middle two.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}
}  // namespace

Spline::Spline(std::vector<Vec3> knots, int samplesPerSpan) : _knots(std::move(knots)) {
    // With fewer than two knots both tables stay empty, which `Length` and `Evaluate` take to mean
    // that there is no curve.
    if (_knots.size() < 2) return;
    const int perSpan = std::max(1, samplesPerSpan);
    const int spans = KnotCount() - 1;
    // Each span adds its end but not its start, which is there already: 3 knots at 16 pieces give
    // 2 * 16 + 1 = 33 samples.
    _samples.reserve(static_cast<size_t>(spans) * static_cast<size_t>(perSpan) + 1);
    _samples.push_back(_knots.front());
    for (int span = 0; span < spans; ++span)
        for (int i = 1; i <= perSpan; ++i)
            _samples.push_back(EvaluateSpan(span, static_cast<float>(i) / static_cast<float>(perSpan)));
    _lengths.resize(_samples.size());
    _lengths[0] = 0;
    for (size_t i = 1; i < _samples.size(); ++i)
        _lengths[i] = _lengths[i - 1] + glm::length(_samples[i] - _samples[i - 1]);
}

Vec3 Spline::EvaluateSpan(int span, float u) const {
    const int last = KnotCount() - 1;
    const auto knot = [&](int i) { return _knots[static_cast<size_t>(std::clamp(i, 0, last))]; };
    const Vec3 p1 = knot(span), p2 = knot(span + 1);
    // The ends are mirrored so that the curve leaves its first and last knot straight towards its neighbour.
    const Vec3 p0 = span > 0 ? knot(span - 1) : 2.0f * p1 - p2;
    const Vec3 p3 = span + 2 <= last ? knot(span + 2) : 2.0f * p2 - p1;
    return CatmullRom(p0, p1, p2, p3, Math::Clamp01(u));
}

Vec3 Spline::Evaluate(float t) const {
    if (_knots.empty()) return Vec3(0);
    if (_samples.empty()) return _knots.front();
    const float target = Math::Clamp01(t) * Length();
    // The first sample strictly beyond the target; its index is at least 1, since the first length
    // is 0. With lengths 0, 2, 5 and `t` 0.6 the target is 3, `i` is 2 and `u` is 1/3.
    const auto after = std::upper_bound(_lengths.begin(), _lengths.end(), target);
    // Nothing lies beyond the target at the very end, nor when all knots coincide.
    if (after == _lengths.end()) return _samples.back();
    const size_t i = static_cast<size_t>(after - _lengths.begin());
    const float span = _lengths[i] - _lengths[i - 1];
    const float u = span > 0 ? (target - _lengths[i - 1]) / span : 0.0f;
    return _samples[i - 1] + (_samples[i] - _samples[i - 1]) * u;
}
