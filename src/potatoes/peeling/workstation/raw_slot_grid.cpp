/*
 * Picks a parking slot purely from the box's dimensions and the occupied positions, with nothing
 * remembered between calls. Find takes the grid's size from Counts, then scans the layers upwards,
 * filtering slots through IsFree and asking SupportOf what lies one layer below. Settings in world
 * metres are first divided by the axis lengths, so positions are compared in box-local units.
 */
#include "potatoes/peeling/workstation/raw_slot_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// At 0.9 of a pitch, a potato seated exactly in its slot does not block the neighbour a full pitch
// away, while one lying off the grid can block several slots.
bool Near(const Vec3& a, const Vec3& b, const Vec3& pitch, float dy) {
    return std::abs(a.x - b.x) <= 0.9f * pitch.x && std::abs(a.z - b.z) <= 0.9f * pitch.z && std::abs(a.y - b.y) <= dy;
}
}  // namespace

IVec2 RawSlotGrid::Counts() const {
    const Vec3& l = axisLengths;
    if (l.x <= 0.001f || l.y <= 0.001f || l.z <= 0.001f || boxSize.y <= 0) return {0, 0};
    const float px = std::max(spacingX, MinPitch) / l.x, pz = std::max(spacingZ, MinPitch) / l.z;
    // With a box 1 wide, scale 1, inset 0.05 and pitch 0.2, (1 - 0.1) / 0.2 = 4.5 gives 4 columns.
    // A box narrower than its insets goes negative here and ends as 0.
    int x = std::min(int(std::floor((boxSize.x - 2 * wallInset / l.x) / px)), MaxColumns);
    int z = std::min(int(std::floor((boxSize.z - 2 * wallInset / l.z) / pz)), MaxColumns);
    if (columns > 0) x = std::min(x, columns);
    if (rows > 0) z = std::min(z, rows);
    return {std::max(x, 0), std::max(z, 0)};
}

bool RawSlotGrid::IsFree(std::span<const Vec3> occupied, const Vec3& slot, const Vec3& pitch) const {
    return std::none_of(occupied.begin(), occupied.end(),
                        [&](const Vec3& taken) { return Near(taken, slot, pitch, pitch.y / 2); });
}

int RawSlotGrid::SupportOf(std::span<const Vec3> occupied, const Vec3& slot, const Vec3& pitch) const {
    int support = -1;
    const Vec3 below = slot - Vec3(0, pitch.y, 0);
    // When several potatoes match, the last index wins.
    for (size_t i = 0; i < occupied.size(); ++i)
        if (Near(occupied[i], below, pitch, pitch.y / 2)) support = int(i);
    return support;
}

std::optional<RawSlotGrid::Choice> RawSlotGrid::Find(std::span<const Vec3> occupied, const Vec3& incoming) const {
    const IVec2 counts = Counts();
    if (capacity < 1 || counts.x <= 0 || counts.y <= 0 || int(occupied.size()) >= capacity) return std::nullopt;
    const Vec3& l = axisLengths;
    const Vec3 pitch(std::max(spacingX, MinPitch) / l.x, std::max(layerHeight, MinPitch) / l.y,
                     std::max(spacingZ, MinPitch) / l.z);
    // A box shallower than one layer still gets its bottom layer.
    const int layers = std::clamp(int(std::floor(boxSize.y / pitch.y)), 1, MaxLayers);
    for (int i = 0; i < layers; ++i) {
        std::optional<Choice> best;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (int j = 0; j < counts.y; ++j)
            for (int k = 0; k < counts.x; ++k) {
                // Centres the grid on the box: 4 columns at pitch 0.2 run from -0.3 to 0.3.
                const Vec3 slot(pitch.x * (k - (counts.x - 1) / 2.0f), pitch.y / 2 - boxSize.y / 2 + pitch.y * i,
                                pitch.z * (j - (counts.y - 1) / 2.0f));
                const float d2 =
                    (slot.x - incoming.x) * (slot.x - incoming.x) + (slot.z - incoming.z) * (slot.z - incoming.z);
                // On equal distances the slot scanned first stays.
                if (d2 >= bestDistance || !IsFree(occupied, slot, pitch)) continue;
                const int support = SupportOf(occupied, slot, pitch);
                if (i > 0 && support < 0) continue;
                best = Choice{slot, support};
                bestDistance = d2;
            }
        if (best) return best;
    }
    return std::nullopt;
}
