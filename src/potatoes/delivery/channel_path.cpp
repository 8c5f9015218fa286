/*
 * Builds straight pieces with widths from spline samples and finds the nearest point on them.
 * AddBranch gathers pieces and raw bounds; Finish comes once after the last branch, since a second
 * call would pad the bounds again. OverBounds is the cheap test to make before Query walks the
 * pieces. LowerClearance takes lower indices as upstream.
 */
#include "potatoes/delivery/channel_path.h"

#include <algorithm>

namespace {
/// Pieces closer than this (squared metres) end to start count as joined.
constexpr float JoinedSq = 0.001f;

// The ends may come in either order, as a piece can run towards smaller coordinates.
bool Within(float value, float a, float b, float pad) {
    return value >= std::min(a, b) - pad && value <= std::max(a, b) + pad;
}

Bounds Grown(Bounds bounds, float by) {
    bounds.min -= Vec3(by);
    bounds.max += Vec3(by);
    return bounds;
}
}  // namespace

void ChannelPath::Clear() {
    _segments.clear();
    _pathBounds = _holeBounds = {};
    _widest = 0;
}

void ChannelPath::AddBranch(const std::vector<Vec3>& points, const std::vector<float>& halfWidths) {
    for (size_t i = 1; i < points.size() && i < halfWidths.size(); ++i) {
        const Vec3 p0 = points[i - 1], p1 = points[i];
        const Vec3 step = p1 - p0;
        // Compares squared lengths. It also keeps pieces of no length out, on which Query would
        // divide by zero.
        if (glm::dot(step, step) <= 1e-6f) continue;
        const float length = glm::length(step);
        const Vec3 direction = length > 1e-5f ? step / length : Vec3(0);
        _segments.push_back({p0, p1, direction, halfWidths[i - 1], halfWidths[i]});
        _pathBounds.Encapsulate(p0);
        _pathBounds.Encapsulate(p1);
        _widest = std::max({_widest, halfWidths[i - 1], halfWidths[i]});
    }
}

void ChannelPath::Finish(float holeMargin) {
    if (_segments.empty()) return;
    // The hole comes first, from the bounds not yet padded. With a widest of 0.5 and a margin of
    // 0.2 it grows by 0.7; in the other order it would grow by 1.2.
    _holeBounds = Grown(_pathBounds, _widest + holeMargin);
    _pathBounds = Grown(_pathBounds, _widest);
}

bool ChannelPath::OverBounds(const Vec3& point) const {
    return !_segments.empty() && point.x >= _pathBounds.min.x && point.x <= _pathBounds.max.x &&
           point.z >= _pathBounds.min.z && point.z <= _pathBounds.max.z;
}

std::optional<PathHit> ChannelPath::Query(const Vec3& p, float minY, float maxY, float widening) const {
    std::optional<PathHit> best;
    float bestSq = std::numeric_limits<float>::infinity();
    for (size_t k = 0; k < _segments.size(); ++k) {
        const PathSegment& s = _segments[k];
        const float reach = std::max(s.StartHalfWidth, s.EndHalfWidth) + widening;
        // Loses no hit, because the width at any point of the piece is at most `reach`.
        if (!Within(p.x, s.Start.x, s.End.x, reach) || !Within(p.z, s.Start.z, s.End.z, reach)) continue;
        const Vec3 e = s.End - s.Start;
        const float flatSq = e.x * e.x + e.z * e.z;
        // Projects in x and z only, so that height does not shift the point along a slope. A
        // vertical piece has no flat length and is projected in 3D.
        float t = flatSq > 1e-6f ? ((p.x - s.Start.x) * e.x + (p.z - s.Start.z) * e.z) / flatSq
                                 : glm::dot(p - s.Start, e) / glm::dot(e, e);
        t = Math::Clamp01(t);
        const Vec3 q = s.Start + e * t;
        if (q.y < minY || q.y > maxY) continue;
        const float hSq = (p.x - q.x) * (p.x - q.x) + (p.z - q.z) * (p.z - q.z);
        // Half widths of 0.4 and 0.8 give 0.5 at a quarter of the way.
        const float width = s.StartHalfWidth + (s.EndHalfWidth - s.StartHalfWidth) * t + widening;
        if (hSq > width * width) continue;
        // Height counts here, so that of two pieces above each other the nearer one wins.
        const float dSq = hSq + (p.y - q.y) * (p.y - q.y);
        if (dSq < bestSq) {
            bestSq = dSq;
            best = PathHit{q, s.Direction, static_cast<int32_t>(k)};
        }
    }
    return best;
}

void ChannelPath::LowerClearance(size_t index, float coverHeight, float lead) {
    if (index >= _segments.size()) return;
    // No condition in the loop head: the index is unsigned, so the return at 0 has to come before
    // the decrement.
    for (size_t j = index;; --j) {
        if (j < index) {
            const Vec3 gap = _segments[j + 1].Start - _segments[j].End;
            if (glm::dot(gap, gap) > JoinedSq) return;
        }
        // The minimum keeps the lower of two overlapping covers. With pieces of 0.5 m and a lead
        // of 1.2, the lead falls to 0.7, 0.2 and -0.3, so three pieces are lowered, `index`
        // included.
        _segments[j].Clearance = std::min(_segments[j].Clearance, coverHeight);
        lead -= _segments[j].Length();
        if (lead <= 0 || j == 0) return;
    }
}
