/*
 * Converts between quaternions and Euler angles in degrees, and builds a rotation from a
 * direction.
 */
#include "engine/core/math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Math {

Quat Euler(float pitch, float yaw, float roll) {
    const Quat y = glm::angleAxis(yaw * DegToRad, Up);
    const Quat x = glm::angleAxis(pitch * DegToRad, Right);
    const Quat z = glm::angleAxis(roll * DegToRad, Forward);
    return y * x * z;
}

Vec3 EulerAngles(const Quat& rotation) {
    // Inverse of y * x * z: read the rotated axes back.
    const Mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The rotated forward axis has y = -sin(pitch); rounding can push it just past 1, where asin
    // gives NaN.
    const float sinPitch = Clamp(-m[2][1], -1.0f, 1.0f);
    float pitch = std::asin(sinPitch), yaw, roll;
    if (std::fabs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Within about a degree of straight up or down, yaw and roll turn about the same axis, so
        // yaw takes the whole turn.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0;
    }
    const auto wrap = [](float degrees) {
        degrees = std::fmod(degrees, 360.0f);
        return degrees < 0 ? degrees + 360.0f : degrees;
    };
    return {wrap(pitch * RadToDeg), wrap(yaw * RadToDeg), wrap(roll * RadToDeg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = forward / length;
    Vec3 r = glm::cross(up, f);
    // Looking straight up leaves no cross product with the default up; this one gives +x as right.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, -1), f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::quat_cast(Mat3(r, u, f));
}

}  // namespace Math
