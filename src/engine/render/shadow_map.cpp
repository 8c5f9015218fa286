/*
 * Fits an orthographic box around the eye, looking along the sunlight, and decides when that box
 * and the kept static map are out of date. Update makes the targets first and places the box
 * second, because the texel size that Place snaps to depends on the resolution. The box then stays
 * put between calls until one of Update's tests fails.
 */
#include "engine/render/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

ShadowMap::~ShadowMap() {
    if (_static) _device.DestroyTarget(_static);
    if (_dynamic) _device.DestroyTarget(_dynamic);
}

bool ShadowMap::Update(const Vec3& eye, const Vec3& towardsSun, float distance, int resolution, uint64_t staticHash) {
    bool redraw = !_valid || staticHash != _staticHash;
    if (resolution != _resolution) {
        MakeTargets(resolution);
        redraw = true;
    }
    const Vec3 sun = glm::normalize(towardsSun);
    const Vec2 drift = Vec2(eye.x - _center.x, eye.z - _center.z);
    // Drift is measured on the ground plane, so height alone never moves the box. At a distance of
    // 40 the eye may drift 10 metres; the sun may turn about a quarter of a degree.
    if (redraw || distance != _distance || glm::dot(sun, _sun) < 0.99999f || glm::length(drift) > distance * 0.25f) {
        Place(eye, sun, distance);
        redraw = true;
    }
    _staticHash = staticHash;
    _valid = true;
    return redraw;
}

void ShadowMap::MakeTargets(int resolution) {
    if (_static) _device.DestroyTarget(_static);
    if (_dynamic) _device.DestroyTarget(_dynamic);
    _resolution = resolution;
    const TargetDesc desc{IVec2(resolution), false, true, 1};
    _static = _device.CreateTarget(desc);
    _dynamic = _device.CreateTarget(desc);
}

void ShadowMap::Place(const Vec3& eye, const Vec3& towardsSun, float distance) {
    _sun = towardsSun;
    _distance = distance;
    // With the sun almost overhead, the usual up vector would be nearly parallel to the line of
    // sight and the view matrix would break down.
    const Vec3 up = std::fabs(towardsSun.y) > 0.99f ? Math::Forward : Math::Up;
    const Mat4 rotation = glm::lookAtLH(Vec3(0), -towardsSun, up);
    // The centre snaps to whole texels of the sun's view, so that edges do not crawl when the box moves.
    const float texel = TexelSize();
    Vec3 light = Vec3(rotation * Vec4(eye, 1));
    light.x = std::round(light.x / texel) * texel;
    light.y = std::round(light.y / texel) * texel;
    _center = Vec3(glm::inverse(rotation) * Vec4(light, 1));
    // Two distances back with a depth range of four puts the centre midway in depth.
    _eye = _center + towardsSun * distance * 2.0f;
    const Mat4 view = glm::lookAtLH(_eye, _center, up);
    const Mat4 projection = glm::orthoLH_NO(-distance, distance, -distance, distance, 0.0f, distance * 4.0f);
    _viewProjection = projection * view;
}

Mat4 ShadowMap::TextureMatrix() const {
    // Scales first, then shifts: -1 becomes 0 and 1 becomes 1.
    const Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    return bias * _viewProjection;
}
