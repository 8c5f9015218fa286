// The player's peel strictness and the skin-island cap it gives the clean test.
#pragma once

class PeelSettings {
public:
    static constexpr float OffBelow = 0.02f;      ///< Strictness below which islands are not limited.
    static constexpr float LenientCapFactor = 8;  ///< How much larger an island may be at strictness 0.

    static float Strictness() { return s_strictness; }
    /// Stored clamped to 0 … 1.
    static void SetStrictness(float value) { s_strictness = value < 0 ? 0.0f : (value > 1 ? 1.0f : value); }
    /// 1 on a difficulty without forgiveness, else the player's strictness.
    static float Effective();
    /// The largest skin island (cm²) a clean potato may show; 0 means no limit.
    static float IslandCap(float authoredCap);

private:
    static inline float s_strictness = 0;
};
