#include "knives.h"

#include <array>
#include <cmath>

namespace Knives {
namespace {
/// Knife space: x runs from the point to the handle, y across the blade's face, z through it.
///
/// The peel view turns the knife with the camera, and a finger only turns it about the line of sight, so
/// this pose alone decides where the blade goes from the point that touches the potato. The line of sight
/// to that point is always clear of flesh; a blade that leans far from it passes through whatever surface
/// rises towards the eye beside the point: the rim of a potato held end on, the wall of a cut. So the blade
/// leans only `Lean` off the line back to the eye, with its spine rolled towards the eye. On screen the
/// handle points `HandleTurn` clockwise from the knife's up, which a finger turns towards its swipe: a
/// swipe starts on the potato and leaves it, so a handle a little ahead of the swipe points off the potato,
/// where one trailing the swipe would lie back across what was just cut. With the view's own up the handle
/// rests at the right, towards the hand.
constexpr float Lean = 35, HandleTurn = 75, SpineRoll = -30;  // Degrees.

Mat4 HeldPose() {
    const float lean = Lean * Math::DegToRad, turn = HandleTurn * Math::DegToRad, roll = SpineRoll * Math::DegToRad;
    const Vec3 axis(std::sin(lean) * std::sin(turn), std::sin(lean) * std::cos(turn), -std::cos(lean));
    const Vec3 level = glm::normalize(glm::cross(Vec3(0, 0, 1), axis));
    const Vec3 across = level * std::cos(roll) + glm::cross(axis, level) * std::sin(roll);
    const Vec3 through = glm::cross(axis, across);
    return Mat4(Vec4(axis, 0), Vec4(across, 0), Vec4(through, 0), Vec4(0, 0, 0, 1));
}

/// A flat blade whose edge runs along x at y = 0, rising to `height` at the heel over `length`.
void Blade(MeshBuilder& m, Paint paint, float length, float height, float thickness) {
    const std::array<Vec3, 4> profile{Vec3(0, 0, 0), Vec3(length, -0.002f, 0), Vec3(length, height, 0),
                                      Vec3(length * 0.35f, height * 0.85f, 0)};
    for (float side : {-1.0f, 1.0f}) {
        std::array<Vec3, 4> face = profile;
        for (Vec3& p : face) p.z = side * thickness / 2;
        m.Polygon(paint, face, Vec3(0, 0, side));
    }
    // The spine runs from where the back line levels out to the heel; nearer the point it would stand
    // clear of the back and show as a loose strip beside the edge.
    // It is a little thicker than the blade, so that its sides are not in the plane of the blade's faces.
    m.Box(paint, {length * 0.675f, height * 0.9f, 0}, {length * 0.65f, height * 0.2f, thickness + 0.0004f}, 0.0003f, 1);
}

void Handle(MeshBuilder& m, Paint paint, float from, float length, float height, float width) {
    m.Box(paint, {from + length / 2, height / 2 - 0.001f, 0}, {length, height, width}, width * 0.35f, 1);
}
}  // namespace

void Rusty(MeshBuilder& m) {
    m.SetTransform(HeldPose());
    // Steel gone brown with rust, still light enough to read against the potato and the bench: iron's
    // own colour would leave a black cut-out where the blade meets the flesh.
    m.SetTint({0.86f, 0.62f, 0.47f});
    Blade(m, Paint::Galvanised, 0.07f, 0.017f, 0.0016f);
    m.SetTint({0.85f, 0.75f, 0.65f});
    Handle(m, Paint::Timber, 0.07f, 0.095f, 0.02f, 0.016f);
    m.SetTint(Vec3(1));
    m.Box(Paint::Iron, {0.072f, 0.009f, 0}, {0.006f, 0.022f, 0.018f}, 0.001f, 1);
}

void Paring(MeshBuilder& m) {
    m.SetTransform(HeldPose());
    // Bright ground steel, cooler than the lamp that falls on it.
    m.SetTint({0.98f, 1.0f, 1.04f});
    Blade(m, Paint::Galvanised, 0.08f, 0.015f, 0.0012f);
    m.SetTint(Vec3(1));
    Handle(m, Paint::TimberDark, 0.08f, 0.1f, 0.019f, 0.015f);
    for (float x : {0.1f, 0.155f}) m.Tube(Paint::Iron, {x, 0.009f, -0.0085f}, {x, 0.009f, 0.0085f}, 0.0022f, 8);
}

void Peeler(MeshBuilder& m) {
    // The cross blade lies along z, its edge through the origin, as wide as the pass it cuts; the prongs hold
    // its ends. Turned about the handle until z lies square to the line of sight, so that both ends of the
    // edge are as near the eye as its middle on the potato: along the knife's own z one end would reach a
    // centimetre into the flesh.
    const float roll = SpineRoll * Math::DegToRad;
    m.SetTransform(glm::rotate(HeldPose(), std::atan2(-std::cos(roll), -std::sin(roll)), Math::Right));
    m.SetTint({0.98f, 1.0f, 1.04f});
    m.Box(Paint::Galvanised, {0.004f, 0.0015f, 0}, {0.01f, 0.002f, 0.036f}, 0.0004f, 1);
    m.SetTint(Vec3(1));
    for (float z : {-0.019f, 0.019f}) m.Tube(Paint::PaintedSteel, {0.004f, 0.002f, z}, {0.045f, 0.004f, 0}, 0.0025f, 8);
    m.Tube(Paint::PaintedSteel, {0.045f, 0.004f, 0}, {0.15f, 0.004f, 0}, 0.009f, 12);
    m.Tube(Paint::Iron, {0.15f, 0.004f, 0}, {0.155f, 0.004f, 0}, 0.006f, 10);
}
}  // namespace Knives
