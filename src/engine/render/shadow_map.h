// The sun's shadow map: a box of the world around the view, seen from the sun. What never moves is drawn
// into it once and kept; what moves is drawn each frame over a copy of that.
#pragma once

#include "engine/render/frustum.h"
#include "engine/render/render_device.h"

class ShadowMap {
public:
    explicit ShadowMap(RenderDevice& device) : _device(device) {}
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Follows the view and the sun. True when the kept map of static casters must be drawn again: the
    /// first time, and when the resolution, the box, the sun or the static casters (`staticHash`) change.
    /// The box moves only when the eye has gone a quarter of `distance` from its centre.
    bool Update(const Vec3& eye, const Vec3& towardsSun, float distance, int resolution, uint64_t staticHash);

    /// World to clip space of the sun's view.
    const Mat4& LightViewProjection() const { return _viewProjection; }
    /// World to shadow-map texture coordinates and depth.
    Mat4 TextureMatrix() const;
    Frustum Volume() const { return Frustum::FromMatrix(_viewProjection); }
    Vec3 Eye() const { return _eye; }
    int Resolution() const { return _resolution; }
    /// Metres one texel covers.
    float TexelSize() const { return 2 * _distance / static_cast<float>(std::max(_resolution, 1)); }

    DeviceHandle StaticTarget() const { return _static; }
    DeviceHandle DynamicTarget() const { return _dynamic; }

private:
    void MakeTargets(int resolution);
    void Place(const Vec3& eye, const Vec3& towardsSun, float distance);

    RenderDevice& _device;
    DeviceHandle _static = 0, _dynamic = 0;
    int _resolution = 0;
    float _distance = 0;
    Vec3 _center{}, _sun{0, 1, 0}, _eye{};
    Mat4 _viewProjection{1};
    uint64_t _staticHash = 0;
    bool _valid = false;
};
