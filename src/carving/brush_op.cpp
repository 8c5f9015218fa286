/*
 * Turns a blade stroke, given as contacts, normals and depths, into a brush, and measures how far
 * a point lies from that brush. Lens places a sphere centre above each contact, and the path
 * through the centres is the swept shape; SerratedLens starts from it and adds side directions and
 * arc lengths for the teeth. Both evaluators find the nearest place on the path with ClosestSq and
 * return a value that is negative inside the cut.
 */
#include "carving/brush_op.h"

#include <cfloat>

using Carve::Dot;

namespace {

// Mean distance from the local origin, used as the body's approximate radius. `points` must not be
// empty, since the sum is divided by its size.
float MeanLength(std::span<const Vec3> points) {
    float sum = 0;
    for (const Vec3& p : points) sum += Carve::Length(p);
    return sum / float(points.size());
}

Vec4 RightAt(std::span<const Vec3> contacts, std::span<const Vec3> normals, size_t i, float arc) {
    const size_t last = contacts.size() - 1;
    // Runs from the previous contact to the next, clamped at both ends. A single contact gives a
    // zero tangent and so takes the fallback below.
    const Vec3 tangent = contacts[std::min(i + 1, last)] - contacts[i > 0 ? i - 1 : 0];
    Vec3 right = Carve::Cross(normals[i], tangent);
    if (Carve::LengthSquared(right) < 1e-12f)
        right = Carve::Cross(normals[i], std::fabs(normals[i].y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0));
    const float length = Carve::Length(right);
    // With a zero normal no side direction exists; the zero vector is returned, but the arc is
    // kept.
    if (!(length > 1e-5f)) return Vec4(0, 0, 0, arc);
    return Vec4(right / length, arc);
}

}  // namespace

BrushOp BrushOp::Lens(std::span<const Vec3> contacts, std::span<const Vec3> normals, std::span<const float> depths,
                      float bladeHalfWidth) {
    BrushOp op;
    // Spans of unequal length are cut to the shortest, and if that is empty the default brush is
    // returned.
    const size_t count = std::min(contacts.size(), std::min(normals.size(), depths.size()));
    if (count == 0) return op;
    contacts = contacts.first(count);
    float maxDepth = 0, depthSum = 0;
    for (size_t i = 0; i < count; ++i) {
        maxDepth = std::max(maxDepth, depths[i]);
        depthSum += depths[i];
    }
    const float d = std::max(depthSum / float(count), 1e-5f);
    const float w = bladeHalfWidth;
    // Radius of the sphere whose cap of depth d is 2w wide. With w = 3 and d = 1 it is 10 / 2 = 5;
    // the centre sits 4 above the contact, so the sphere reaches 1 below it and is 3 wide to each
    // side at the surface.
    const float radius = (w * w + d * d) / (2 * d);
    Vec3 lo = contacts[0], hi = contacts[0];
    for (size_t i = 0; i < count; ++i) {
        op.PointsLocal.push_back(contacts[i] + normals[i] * (radius - depths[i]));
        lo = Carve::Min(lo, contacts[i]);
        hi = Carve::Max(hi, contacts[i]);
    }
    const float meanRadius = MeanLength(contacts);
    // The root approximates the half-width of a cut of that depth in a ball of the mean radius.
    // For depth 0.02 and radius 1 it is 0.2, doubled with the margin 0.406; a blade half-width of
    // 0.3 caps it, so the pad is 0.32.
    const float pad = maxDepth + std::min(2 * std::sqrt(std::max(0.0f, 2 * maxDepth * meanRadius)) + 0.006f, w);
    op.AffectedMin = lo - pad;
    op.AffectedMax = hi + pad;
    op.Radius = radius;
    op.Kind = KindSweptSphere;
    return op;
}

BrushOp BrushOp::SerratedLens(std::span<const Vec3> contacts, std::span<const Vec3> normals,
                              std::span<const float> depths, float bladeHalfWidth, float toothPeriod, float toothDepth,
                              float edgeToothPeriod, float edgeToothDepth, float arcOffset) {
    BrushOp op = Lens(contacts, normals, depths, bladeHalfWidth);
    if (!op.IsValid()) return op;
    const size_t count = op.PointsLocal.size();
    contacts = contacts.first(count);
    op.Kind = KindSerratedLens;
    op.ToothPeriod = std::max(toothPeriod, 1e-4f);
    op.ToothDepth = std::max(toothDepth, 0.0f);
    op.EdgeToothPeriod = std::max(edgeToothPeriod, 1e-4f);
    // Surface teeth cut up to ToothDepth beyond the lens, so the bounds must grow. Edge teeth only
    // narrow the cut and need no room.
    op.AffectedMin -= op.ToothDepth;
    op.AffectedMax += op.ToothDepth;
    float depthSum = 0;
    for (size_t i = 0; i < count; ++i) depthSum += depths[i];
    const float meanRadius = MeanLength(contacts), meanDepth = depthSum / float(count);
    const float hw = std::max(std::sqrt(std::max(0.0f, 2 * meanRadius * meanDepth)), 0.001f);
    op.HalfWidth = std::min(bladeHalfWidth, hw);
    // At most 80% of the half-width, so the cut keeps at least a fifth of it where an edge tooth
    // reaches furthest in.
    op.EdgeToothDepth = edgeToothDepth < 0 ? 0.0f : std::min(0.8f * op.HalfWidth, edgeToothDepth);
    float arc = arcOffset;
    for (size_t i = 0; i < count; ++i) {
        // Arc length runs on from arcOffset, so the edge teeth can start at a chosen phase.
        if (i > 0) arc += Carve::Length(contacts[i - 1] - contacts[i]);
        op.RightsLocal.push_back(RightAt(contacts, normals, i, arc));
    }
    return op;
}

float BrushOp::ClosestSq(const Vec3& p, std::span<const Vec3> points, int& segment, float& t) {
    segment = 0;
    t = 0;
    if (points.size() == 1) return Carve::LengthSquared(p - points[0]);
    if (points.empty()) return FLT_MAX;
    float best = FLT_MAX;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 a = points[i], ab = points[i + 1] - a;
        // The floor keeps two coincident points from dividing by zero; s is then 0.
        float s = Dot(p - a, ab) / std::max(Dot(ab, ab), 1e-12f);
        if (!(s <= 1)) s = 1;
        if (s < 0) s = 0;
        const float d2 = Carve::LengthSquared(p - (a + ab * s));
        if (d2 < best) {
            best = d2;
            segment = int(i);
            t = s;
        }
    }
    return best;
}

float BrushOp::Evaluate(const Vec3& p, std::span<const Vec3> points, float radius) {
    int segment;
    float t;
    return std::sqrt(ClosestSq(p, points, segment, t)) - radius;
}

// A triangle wave along `axis`: 1 at whole multiples of the period, 0 halfway between. With period
// 0.02, an offset of 0.005 gives 0.5.
float BrushOp::GrooveDepth01(const Vec3& p, const Vec3& axis, float period) {
    return 1 - std::fabs(2 * Carve::Frac(Dot(p, axis) / period + 0.5f) - 1);
}

float BrushOp::EvaluateSerrated(const Vec3& p, std::span<const Vec3> points, std::span<const Vec4> rights, float radius,
                                float toothPeriod, float toothDepth, const Vec3& latticeAxis, float halfWidth,
                                float edgeToothPeriod, float edgeToothDepth, Vec3& grooveAxis) {
    int segment;
    float s;
    const float d2 = ClosestSq(p, points, segment, s);
    // A path of one point has no next entry, so the same one is used twice.
    const int next = std::min(segment + 1, int(points.size()) - 1);
    const Vec3 right = Carve::NormalizedOrZero(Carve::Lerp(Vec3(rights[segment]), Vec3(rights[next]), s));
    // A unit lattice axis fixes the groove direction for the whole stroke; a zero one lets it
    // follow the blade's side direction.
    const Vec3 axis = Carve::LengthSquared(latticeAxis) > 0.5f ? latticeAxis : right;
    grooveAxis = axis;
    float u = std::sqrt(d2) - radius;
    if (toothDepth > 0) u -= GrooveDepth01(p, axis, toothPeriod) * toothDepth;
    if (edgeToothDepth > 0) {
        const float arc = Carve::Lerp(rights[segment].w, rights[next].w, s);
        const Vec3 q = Carve::Lerp(points[segment], points[next], s);
        // Negative within the toothed edge: the allowed sideways distance swings between halfWidth
        // - edgeToothDepth and halfWidth along the arc. The max below keeps only what lies inside
        // both this band and the lens.
        const float e = std::fabs(2 * Carve::Frac(arc / edgeToothPeriod) - 1) * edgeToothDepth - halfWidth +
                        std::fabs(Dot(right, p - q));
        if (e == e) u = std::max(u, e);
    }
    return u;
}
