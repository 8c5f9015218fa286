// The water channel's path baked into straight pieces along its centre line at the water surface, and
// the one query that every question about the channel asks of it: the nearest centre-line point whose
// piece holds a point within its width and a band of heights.
#pragma once

#include "engine/core/bounds.h"
#include "engine/core/math.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

struct PathSegment {
    Vec3 Start{}, End{};  ///< On the centre line at the surface, in the world.
    Vec3 Direction{};     ///< Unit, from `Start` to `End`.
    float StartHalfWidth = 0, EndHalfWidth = 0;
    /// The highest a potato's top may reach here: under a cover, else +infinity.
    float Clearance = std::numeric_limits<float>::infinity();

    float Length() const { return glm::length(End - Start); }
};

/// What the query found: the centre-line point, the piece's direction and the piece's index.
struct PathHit {
    Vec3 point{};
    Vec3 direction{};
    int32_t segment = -1;
};

class ChannelPath {
public:
    void Clear();
    /// Appends the pieces between samples of one spline: `points` and `halfWidths` are parallel. A step of
    /// a millimetre or less is dropped, not merged into the next.
    void AddBranch(const std::vector<Vec3>& points, const std::vector<float>& halfWidths);
    /// Grows the bounds by the widest half width, and the hole's by `holeMargin` more, on every side.
    void Finish(float holeMargin);

    const std::vector<PathSegment>& Segments() const { return _segments; }
    bool Empty() const { return _segments.empty(); }
    const Bounds& PathBounds() const { return _pathBounds; }
    const Bounds& HoleBounds() const { return _holeBounds; }
    /// Whether `point` lies over the path's bounds, in x and z only.
    bool OverBounds(const Vec3& point) const;

    /// The nearest centre-line point of a piece whose horizontal width (widened by `widening`) holds `p`
    /// and whose point lies within [minY, maxY]; the earlier piece wins a tie.
    std::optional<PathHit> Query(const Vec3& p, float minY, float maxY, float widening) const;

    /// Holds potatoes under a cover at `coverHeight` over piece `index` and over the joined pieces
    /// upstream of it for `lead` metres more.
    void LowerClearance(size_t index, float coverHeight, float lead);

private:
    std::vector<PathSegment> _segments;
    Bounds _pathBounds, _holeBounds;
    float _widest = 0;
};
