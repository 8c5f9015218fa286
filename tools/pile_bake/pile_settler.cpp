#include "pile_settler.h"

#include "shared/mound_shape.h"

#include <cmath>

PileSettler::PileSettler(const SettleOptions& options) : _options(options), _state(options.seed) {
    const Vec2 half(MoundShape::Radius * 1.25f);
    _origin = MoundShape::Center - half;
    _size = IVec2(glm::ceil(half * 2.0f / _step)) + 1;
    _heights.resize(static_cast<size_t>(_size.x) * static_cast<size_t>(_size.y));
    for (int z = 0; z < _size.y; ++z)
        for (int x = 0; x < _size.x; ++x)
            At(x, z) = MoundShape::Height(_origin.x + static_cast<float>(x) * _step,
                                          _origin.y + static_cast<float>(z) * _step);
}

float PileSettler::Unit() {
    _state = _state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>(static_cast<uint32_t>(_state >> 40)) / 16777216.0f;
}

template <typename Visit>
void PileSettler::ForCells(const Vec2& ground, const Footprint& foot, Visit visit) {
    const IVec2 low = glm::max(IVec2(glm::floor((ground - foot.a - _origin) / _step)), IVec2(0));
    const IVec2 high = glm::min(IVec2(glm::ceil((ground + foot.a - _origin) / _step)), _size - 1);
    const float c = std::cos(foot.yaw), s = std::sin(foot.yaw);
    for (int z = low.y; z <= high.y; ++z)
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 d = _origin + Vec2(x, z) * _step - ground;
            const float u = (c * d.x + s * d.y) / foot.a, v = (c * d.y - s * d.x) / foot.b;
            const float e = u * u + v * v;
            if (e < 1) visit(At(x, z), foot.thickness * std::sqrt(1 - e));
        }
}

float PileSettler::RestHeight(const Vec2& ground, const Footprint& foot) {
    float rest = -1e9f;
    ForCells(ground, foot, [&](float height, float lift) { rest = std::max(rest, height + lift); });
    return rest;
}

void PileSettler::Stamp(const Vec2& ground, const Footprint& foot, float center) {
    ForCells(ground, foot, [&](float& height, float lift) { height = std::max(height, center + lift); });
}

Vec2 PileSettler::Roll(Vec2 ground, const Footprint& foot) {
    // Each move goes where the potato would rest lowest, judged against the slope of repose, over reaches
    // from a fraction of a potato to more than one, so that a potato on top of others slips into a gap.
    const float reaches[] = {0.02f, 0.045f, 0.08f, 0.12f};
    const float repose = std::tan(_options.repose * Math::DegToRad);
    float here = RestHeight(ground, foot);
    for (int move = 0; move < 120; ++move) {
        Vec2 best = ground;
        float bestGain = 0, bestRest = here;
        for (const float reach : reaches)
            for (int k = 0; k < 8; ++k) {
                const float angle = (static_cast<float>(k) + Unit() * 0.5f) * (Math::Pi / 4);
                const Vec2 next = ground + Vec2(std::cos(angle), std::sin(angle)) * reach;
                const float rest = RestHeight(next, foot), gain = here - rest - reach * repose;
                if (gain > bestGain) best = next, bestGain = gain, bestRest = rest;
            }
        if (best == ground) break;
        ground = best, here = bestRest;
    }
    return ground;
}

Vec3 PileSettler::Normal(const Vec2& g) {
    const IVec2 cell = glm::clamp(IVec2((g - _origin) / _step), IVec2(2), _size - 3);
    const float dx = (At(cell.x + 2, cell.y) - At(cell.x - 2, cell.y)) / (4 * _step);
    const float dz = (At(cell.x, cell.y + 2) - At(cell.x, cell.y - 2)) / (4 * _step);
    return glm::normalize(Vec3(-dx, 1, -dz));
}

std::vector<SettledPotato> PileSettler::Settle() {
    std::vector<SettledPotato> pile;
    pile.reserve(static_cast<size_t>(_options.count));
    const Vec2 range = _options.scaleRange;
    while (pile.size() < static_cast<size_t>(_options.count)) {
        // Dropped evenly over the foot and a little beyond, so that the toe is scattered.
        const float angle = Unit() * 2 * Math::Pi, reach = std::sqrt(Unit()) * 1.04f;
        Vec2 ground = MoundShape::Center + Vec2(std::cos(angle), std::sin(angle)) * reach * MoundShape::Radius;
        const float scale = range.x + (range.y - range.x) * Unit();
        const Vec3 half = _options.halfSize * scale;
        // The footprint is a little smaller than the potato: neighbours nestle into each other as real ones
        // do, instead of leaving every gap that is one hair narrower than a potato.
        const Footprint foot{Unit() * 2 * Math::Pi, half.x * _options.nestle, half.y * _options.nestle, half.z};
        ground = Roll(ground, foot);
        const Vec2 outline(foot.a);
        if (glm::all(glm::greaterThan(ground + outline, MoundShape::ChannelClearLow)) &&
            glm::all(glm::lessThan(ground - outline, MoundShape::ChannelClearHigh)))
            continue;  // It would lie in the channel: dropped again elsewhere.
        const float center = RestHeight(ground, foot);
        Stamp(ground, foot, center);
        // Lying on its flattest side, turned by its yaw, leaning with the slope and a little at random.
        const Quat flat = glm::angleAxis((Unit() < 0.5f ? -0.5f : 0.5f) * Math::Pi, Vec3(1, 0, 0));
        const Quat yaw = glm::angleAxis(-foot.yaw, Vec3(0, 1, 0));
        const Vec3 normal = glm::normalize(glm::mix(Vec3(0, 1, 0), Normal(ground), 0.8f));
        const Vec3 wobble(Unit() - 0.5f, 0, Unit() - 0.5f);
        const Vec3 up = glm::normalize(normal + wobble * 0.35f);
        const Quat lean = glm::normalize(Quat(1 + up.y, glm::cross(Vec3(0, 1, 0), up)));
        pile.push_back({Vec3(ground.x, center, ground.y), glm::normalize(lean * yaw * flat), scale});
    }
    return pile;
}
