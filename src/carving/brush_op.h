// One knife operation in a potato's local space: a sphere swept along a polyline, with optional
// serration, and two depth limits below the uncarved surface.
#pragma once

#include "carving/carve_math.h"

#include <span>
#include <vector>

struct BrushOp {
    static constexpr int KindSweptSphere = 0;
    static constexpr int KindStripSkin = 2;
    static constexpr int KindSerratedLens = 3;

    int Kind = 0;
    std::vector<Vec3> PointsLocal;  ///< Sphere centres along the stroke, metres.
    float Radius = 0;               ///< Metres.
    Vec3 AffectedMin{0.0f}, AffectedMax{0.0f};
    std::vector<Vec4> RightsLocal;  ///< Per centre: unit direction across the blade, and arc length in w.
    float ToothPeriod = 0, ToothDepth = 0;
    float HalfWidth = 0;
    float EdgeToothPeriod = 0, EdgeToothDepth = 0;
    Vec3 LatticeAxis{0.0f};  ///< Fixed groove axis, used when its squared length exceeds 0.5.
    Vec3 PlanePoint{0.0f}, PlaneNormal{0.0f};
    float MaxDepthBelowOriginal = 0;    ///< Metres; 0 or less is unlimited.
    float GuardDepthBelowOriginal = 0;  ///< Metres; 0 or less is none.

    bool IsValid() const { return !PointsLocal.empty() && Radius > 0; }
    Carve::Box3 AffectedBounds() const { return {AffectedMin, AffectedMax}; }

    /// A swept sphere whose cap reaches each contact's depth below the surface with a chord of half-width
    /// `bladeHalfWidth`. The three lists are parallel; an empty list gives an invalid operation.
    static BrushOp Lens(std::span<const Vec3> contacts, std::span<const Vec3> normals, std::span<const float> depths,
                        float bladeHalfWidth);
    /// `Lens` with grooves across the cut and teeth along the edge; `arcOffset` is the arc already cut.
    static BrushOp SerratedLens(std::span<const Vec3> contacts, std::span<const Vec3> normals,
                                std::span<const float> depths, float bladeHalfWidth, float toothPeriod,
                                float toothDepth, float edgeToothPeriod, float edgeToothDepth, float arcOffset);

    /// Squared distance from `p` to the polyline, with the first nearest segment and its parameter.
    static float ClosestSq(const Vec3& p, std::span<const Vec3> points, int& segment, float& t);
    /// Signed distance to the swept sphere, negative inside.
    static float Evaluate(const Vec3& p, std::span<const Vec3> points, float radius);
    /// Signed distance of the serrated cutter, and the groove axis used at `p`.
    static float EvaluateSerrated(const Vec3& p, std::span<const Vec3> points, std::span<const Vec4> rights,
                                  float radius, float toothPeriod, float toothDepth, const Vec3& latticeAxis,
                                  float halfWidth, float edgeToothPeriod, float edgeToothDepth, Vec3& grooveAxis);
    /// 1 at a groove bottom (dot(p, axis) a whole multiple of the period), 0 halfway between.
    static float GrooveDepth01(const Vec3& p, const Vec3& axis, float period);
};
