/*
 * Moves, emits and draws particles on the processor. Each frame Simulate first ages and moves the
 * living ones, then drops the dead, then lets EmitDue add new ones for the stretch of the cycle
 * that has passed. Collect sorts the result for one camera and hands it over as a single instanced
 * draw, reusing its scratch arrays from call to call.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_shapes.h"

#include <algorithm>

namespace {
const Mesh& Quad() {
    static const std::shared_ptr<Mesh> quad = MeshShapes::Quad();
    return *quad;
}

const Material& SoftSpot() {
    static const std::shared_ptr<Material> spot = Material::Create("Marvolk/Particle", "Particle");
    return *spot;
}

// A range given the wrong way round collapses to its first value: (3, 1) gives 3.
float Pick(const Vec2& range) { return Random::Range(range.x, std::max(range.x, range.y)); }

/// A unit vector within `degrees` of +y, spread evenly over that cap of the sphere.
Vec3 Direction(float degrees) {
    const float cosMax = std::cos(Math::Clamp(degrees, 0, 180) * Math::DegToRad);
    // Bands of equal height on a sphere have equal area, so an even pick of y spreads evenly over
    // the cap. At 0 degrees y is 1; at 180 it runs from -1 to 1, the whole sphere.
    const float y = Random::Range(cosMax, 1.0f);
    const float turn = Random::Range(0, 2 * Math::Pi), ring = std::sqrt(std::max(1 - y * y, 0.0f));
    return {ring * std::cos(turn), y, ring * std::sin(turn)};
}
}  // namespace

void ParticleSystem::Wake() {
    if (playOnWake) Play();
}

void ParticleSystem::Frame() { Simulate(Time::Delta()); }

void ParticleSystem::Play() {
    // Calling Play while already playing does not restart the cycle; after a stop it begins at 0
    // with no credit left over.
    if (!_playing) _time = 0, _credit = 0;
    _playing = true;
}

ParticleSystem::Particle ParticleSystem::Born() const {
    // One draw a declaration: the order in which a call's arguments or an operator's operands are worked
    // out is the compiler's, and the same seed must give the same particles on every processor.
    const float x = Random::Value() - 0.5f, y = Random::Value() - 0.5f, z = Random::Value() - 0.5f;
    const Vec3 direction = Direction(spread);
    const float speedNow = Pick(speed), life = std::max(Pick(lifetime), 1e-3f), sizeNow = Pick(size);
    Particle p{emitterSize * Vec3(x, y, z), direction * speedNow, 0, life, sizeNow};
    if (space == ParticleSpace::World) {
        p.position = Owner().TransformPoint(p.position);
        p.velocity = Owner().TransformDirection(p.velocity);
    }
    return p;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && _particles.size() < static_cast<size_t>(std::max(maxParticles, 0)); ++i)
        _particles.push_back(Born());
}

void ParticleSystem::EmitDue(float from, float to) {
    // Fractions carry over between steps. At 10 a second and steps of 0.25 s, the first step earns
    // 2.5 and emits 2; the next reaches 3.0 and emits 3.
    _credit += (to - from) * std::max(emissionRate, 0.0f);
    const int due = static_cast<int>(_credit);
    _credit -= static_cast<float>(due);
    Emit(due);
    for (const ParticleBurst& burst : bursts)
        if (burst.time >= from && burst.time < to) Emit(burst.count);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    // Local particles keep their velocity in the object's frame, so world gravity is turned into
    // that frame first.
    const Vec3 pull = space == ParticleSpace::World ? gravity : Owner().InverseTransformDirection(gravity);
    const float keep = std::max(1 - drag * seconds, 0.0f);
    for (Particle& p : _particles) {
        p.age += seconds;
        p.velocity = (p.velocity + pull * seconds) * keep;
        p.position += p.velocity * seconds;
    }
    // Erasing before emission makes room under `maxParticles`, and new particles start at age 0,
    // unmoved by this step.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing) return;
    const float cycle = std::max(duration, 1e-3f);
    float from = _time, to = _time + seconds;
    // Splits a step at the cycle's end so that bursts on both sides fire. With a cycle of 5, going
    // from 4.9 to 5.2 emits for 4.9 to 5, then for 0 to 0.2, and `_time` becomes 0.2. Without
    // looping, the first wrap stops the emission.
    while (_playing && to > from) {
        const float end = std::min(to, cycle);
        EmitDue(from, end);
        if (end < cycle) break;
        _playing = looping;
        from = 0, to -= cycle;
    }
    _time = _playing ? to : 0;
}

void ParticleSystem::Collect(DrawList& list, const CameraView& view) {
    if (_particles.empty()) return;
    const Mat4 toWorld = space == ParticleSpace::Local ? Owner().LocalToWorld() : Mat4(1);
    const Mat4 facing = glm::mat4_cast(view.rotation);
    _order.resize(_particles.size());
    _distances.resize(_particles.size());
    for (size_t i = 0; i < _particles.size(); ++i) {
        _order[i] = i;
        _distances[i] = glm::dot(Vec3(toWorld * Vec4(_particles[i].position, 1)) - view.position, view.Forward());
    }
    // Only indices are sorted, by depth along the view direction, so that blended quads are laid
    // over those behind them.
    std::sort(_order.begin(), _order.end(), [&](size_t a, size_t b) { return _distances[a] > _distances[b]; });
    _worlds.clear(), _colors.clear();
    for (size_t i : _order) {
        const Particle& p = _particles[i];
        // Stays below 1, since Simulate erases particles that reach their lifetime, and Born keeps
        // the lifetime above zero.
        const float life = p.age / p.lifetime;
        const float across = p.size * (sizeOverLife.Empty() ? 1.0f : sizeOverLife.Evaluate(life));
        const Vec3 at = Vec3(toWorld * Vec4(p.position, 1));
        // The object's scale moves local particles apart but does not enlarge their quads.
        _worlds.push_back(glm::translate(Mat4(1), at) * facing * glm::scale(Mat4(1), Vec3(across)));
        const Vec4 a(startColor.r, startColor.g, startColor.b, startColor.a),
            b(endColor.r, endColor.g, endColor.b, endColor.a);
        _colors.push_back(a + (b - a) * life);
    }
    list.AddInstanced(&Quad(), 0, material ? material.Get() : &SoftSpot(), _worlds, _colors);
}
