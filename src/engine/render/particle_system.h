// A simple particle system on the computer: particles born at a rate and in bursts, moved by speed,
// gravity and drag, drawn as camera-facing quads in one instanced draw. Enough for falling snow, steam,
// a sale's sparkle and water spray.
#pragma once

#include "engine/render/camera_view.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/curve.h"
#include "engine/scene/field_readers.h"

#include <memory>
#include <vector>

class DrawList;
class Mesh;

struct ParticleBurst {
    float time = 0;  ///< Seconds into each cycle.
    int count = 10;
    RECORD(ParticleBurst, time, count)
};

/// World: particles stay where they were born when the object moves. Local: they move with it.
enum class ParticleSpace { World, Local };
ENUM_NAMES(ParticleSpace, World, Local)

/// Particles leave along the object's +y, within `spread` degrees of it, from a box of `emitterSize`
/// around the object. Ranges are [least, most], picked evenly for each particle.
class ParticleSystem : public Component {
public:
    bool playOnWake = true;
    bool looping = true;
    float duration = 5;  ///< Seconds of one cycle of emission.
    int maxParticles = 1000;
    float emissionRate = 10;  ///< Particles a second.
    std::vector<ParticleBurst> bursts;
    Vec2 lifetime{2, 2};           ///< Seconds.
    Vec2 speed{1, 1};              ///< Metres a second.
    Vec2 size{0.1f, 0.1f};         ///< Metres across.
    Curve sizeOverLife;            ///< Factor of the size from birth (0) to death (1); empty keeps it.
    Color startColor{1, 1, 1, 1};  ///< sRGB, at birth.
    Color endColor{1, 1, 1, 0};    ///< sRGB, at death.
    Vec3 gravity{0};               ///< Metres a second squared, in the world.
    float drag = 0;                ///< Share of the speed lost a second.
    float spread = 25;             ///< Degrees.
    Vec3 emitterSize{0};           ///< Metres.
    ParticleSpace space = ParticleSpace::World;
    AssetRef<Material> material;  ///< Empty: a soft round spot.
    AUTHORED(ParticleSystem, playOnWake, looping, duration, maxParticles, emissionRate, bursts, lifetime, speed, size,
             sizeOverLife, startColor, endColor, gravity, drag, spread, emitterSize, space, material)

    void Play();
    /// Stops emitting; the particles alive live out their lives.
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    /// Particles born at once, whether playing or not, up to `maxParticles`.
    void Emit(int count);
    size_t ParticleCount() const { return _particles.size(); }
    /// Advances the particles and the emission by `seconds`; the frame calls it with the frame time.
    void Simulate(float seconds);

    /// Adds the living particles to `list`, facing `view` and farthest first.
    void Collect(DrawList& list, const CameraView& view);

private:
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size;
    };
    void Wake() override;
    void Frame() override;
    void EmitDue(float from, float to);
    Particle Born() const;

    std::vector<Particle> _particles;
    std::vector<size_t> _order;  ///< Farthest first, for the view being drawn.
    std::vector<float> _distances;
    std::vector<Mat4> _worlds;
    std::vector<Vec4> _colors;
    float _time = 0, _credit = 0;
    bool _playing = false;
};
