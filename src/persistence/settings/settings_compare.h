// How settings tell a real change from noise: floats count as equal when they differ by less than a
// millionth of the larger magnitude (or eight of the smallest positive float near zero).
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

inline bool SettingsApproximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}
