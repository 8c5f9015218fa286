/*
 * Maps between world space and the pixels of a surface. Pixels fixes the rectangle that the
 * aspect, the rays and the screen points all start from, so they agree to the pixel. View and
 * Projection combine into the matrix that WorldToScreenPoint applies and ScreenPointToRay inverts.
 */
#include "engine/render/camera_view.h"

#include <glm/gtc/matrix_transform.hpp>

PixelRect CameraView::Pixels(IVec2 surface) const {
    const auto x = static_cast<int>(std::lround(viewport.x * static_cast<float>(surface.x)));
    const auto y = static_cast<int>(std::lround(viewport.y * static_cast<float>(surface.y)));
    const auto width = static_cast<int>(std::lround(viewport.width * static_cast<float>(surface.x)));
    const auto height = static_cast<int>(std::lround(viewport.height * static_cast<float>(surface.y)));
    // At least one pixel each way, so that Aspect and ScreenPointToRay never divide by zero.
    return {x, y, std::max(width, 1), std::max(height, 1)};
}

float CameraView::Aspect(IVec2 surface) const {
    const PixelRect rect = Pixels(surface);
    return static_cast<float>(rect.width) / static_cast<float>(rect.height);
}

Mat4 CameraView::View() const {
    // Normalizing keeps a drifted quaternion from adding scale to the pose.
    const Mat4 pose = glm::translate(Mat4(1), position) * glm::mat4_cast(glm::normalize(rotation));
    return glm::inverse(pose);
}

Mat4 CameraView::Projection(float aspect) const {
    if (orthographic) {
        const float halfWidth = orthographicSize * aspect;
        // Half height 5 at aspect 2 gives a half width of 10. Both projections put depth in -1 to
        // 1, which ScreenPointToRay relies on.
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * Math::DegToRad, aspect, nearPlane, farPlane);
}

Ray CameraView::ScreenPointToRay(const Vec2& pixel, IVec2 surface) const {
    const PixelRect rect = Pixels(surface);
    const Vec2 ndc = (pixel - Vec2(rect.x, rect.y)) / Vec2(rect.width, rect.height) * 2.0f - 1.0f;
    const Mat4 inverse = glm::inverse(ViewProjection(surface));
    const Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    const Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    // The ray starts on the near plane, not at the camera's position, which makes the same steps
    // work for orthographic views.
    const Vec3 from = Vec3(nearPoint) / nearPoint.w, to = Vec3(farPoint) / farPoint.w;
    return {from, glm::normalize(to - from)};
}

Vec3 CameraView::WorldToScreenPoint(const Vec3& world, IVec2 surface) const {
    const PixelRect rect = Pixels(surface);
    const Vec4 clip = ViewProjection(surface) * Vec4(world, 1);
    const Vec2 ndc = Vec2(clip) / clip.w;
    const Vec2 pixel = Vec2(rect.x, rect.y) + (ndc * 0.5f + 0.5f) * Vec2(rect.width, rect.height);
    // Measured from the camera's position, so it is negative for a point behind it.
    return {pixel, glm::dot(world - position, Forward())};
}
