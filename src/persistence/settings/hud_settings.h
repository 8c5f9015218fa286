// The heads-up display settings in force: its size, whether the peel cluster shows, and the crosshair's
// colour, size and shape. The settings service writes them on every apply; widgets read them or follow
// their events. Each setter clamps and raises its event only when the stored value changes.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

#include <array>
#include <cstdint>
#include <string_view>

enum class CrosshairShape : int32_t { Square = 0, Circle = 1 };

class HudSettings {
public:
    struct NamedColor {
        std::string_view name;
        Color color;
    };
    /// The crosshair's idle colours that the player chooses from, by index.
    static constexpr std::array<NamedColor, 5> CrosshairColors{{{"white", {1, 1, 1, 1}},
                                                                {"yellow", {1, 0.92f, 0.25f, 1}},
                                                                {"cyan", {0.3f, 0.95f, 1, 1}},
                                                                {"magenta", {1, 0.4f, 1, 1}},
                                                                {"orange", {1, 0.62f, 0.2f, 1}}}};

    static float Scale() { return s_scale; }
    /// Clamped into 0.75 to 1.5.
    static void SetScale(float value);
    static bool PeelHud() { return s_peelHud; }
    static void SetPeelHud(bool value);
    static int32_t CrosshairColor() { return s_crosshairColor; }
    /// Clamped to an index of `CrosshairColors`.
    static void SetCrosshairColor(int32_t value);
    static float CrosshairSize() { return s_crosshairSize; }
    /// Clamped into 0.5 to 3.
    static void SetCrosshairSize(float value);
    static ::CrosshairShape CrosshairShape() { return s_crosshairShape; }
    static void SetCrosshairShape(::CrosshairShape value);
    /// The chosen idle colour with `alpha`.
    static Color CrosshairIdleColor(float alpha);

    static Event<float>& ScaleChanged() { return s_scaleChanged; }
    static Event<bool>& PeelHudChanged() { return s_peelHudChanged; }
    /// Raised for a change of colour, size or shape.
    static Event<>& CrosshairChanged() { return s_crosshairChanged; }

private:
    static inline float s_scale = 1;
    static inline bool s_peelHud = true;
    static inline int32_t s_crosshairColor = 0;
    static inline float s_crosshairSize = 1;
    static inline ::CrosshairShape s_crosshairShape = ::CrosshairShape::Square;
    static inline Event<float> s_scaleChanged;
    static inline Event<bool> s_peelHudChanged;
    static inline Event<> s_crosshairChanged;
};
