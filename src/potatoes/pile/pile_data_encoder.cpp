// The writing side of the pile data, for the baker and for piles made in tests and benchmarks.
#include "potatoes/pile/pile_math.h"
#include "potatoes/pile/potato_pile_data.h"

namespace {
void PutU16(Bytes& bytes, float fraction) {
    const auto q = static_cast<uint16_t>(std::nearbyint(Math::Clamp01(fraction) * 65535.0f));
    bytes.push_back(static_cast<uint8_t>(q & 0xFF));
    bytes.push_back(static_cast<uint8_t>(q >> 8));
}

void PutRotation(Bytes& bytes, Quat q) {
    q = glm::normalize(q);
    // q and -q are the same rotation; taking the one with w not negative gives both the same
    // bytes.
    if (q.w < 0) q = -q;
    for (const float c : {q.x, q.y, q.z, q.w})
        bytes.push_back(static_cast<uint8_t>(static_cast<int8_t>(std::nearbyint(c * 127.0f))));
}
}  // namespace

Result<PotatoPileData> PotatoPileData::Encode(std::span<const PileInstance> potatoes, Vec2 scaleRange, bool compact) {
    Bounds box;
    for (const PileInstance& potato : potatoes) {
        if (!PileMath::Finite(potato.position)) return Failure{"a potato's position is not finite"};
        box.Encapsulate(potato.position);
    }
    if (potatoes.empty()) box = {Vec3(0), Vec3(0)};
    const Vec3 center = box.Center(), extents = box.Extents(), width = extents + extents, minimum = center - extents;
    Bytes packed;
    packed.reserve(potatoes.size() * static_cast<size_t>(compact ? BytesV2 : BytesV1));
    const float span = scaleRange.y - scaleRange.x;
    for (const PileInstance& potato : potatoes) {
        // An axis on which all potatoes share one coordinate has no width; it stores 0 instead of
        // dividing by zero.
        for (int axis = 0; axis < 3; ++axis)
            PutU16(packed, width[axis] > 0 ? (potato.position[axis] - minimum[axis]) / width[axis] : 0);
        // A compact record ends after the six position bytes; a full one adds four for rotation
        // and one for scale.
        if (compact) continue;
        PutRotation(packed, potato.rotation);
        // With a range of 1 to 2, a scale of 1.5 gives t = 0.5 and the byte 128.
        const float t = span != 0 ? Math::Clamp01((potato.scale - scaleRange.x) / span) : 0;
        packed.push_back(static_cast<uint8_t>(std::nearbyint(t * 255.0f)));
    }
    if (potatoes.size() > static_cast<size_t>(INT32_MAX)) return Failure{"too many potatoes for one pile"};
    return Create(std::move(packed), static_cast<int32_t>(potatoes.size()), scaleRange, center, extents);
}
