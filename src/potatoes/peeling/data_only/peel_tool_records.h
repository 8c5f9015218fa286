// The shape of the strip hanging off a tool and the spring of a swivelling peeler head: records that a
// tool's authored data carries and nothing reads yet.
#pragma once

#include "engine/scene/authored.h"

#include <cstdint>

enum class RibbonExit : uint8_t { OverBladeFace, ThroughHeadSlot };
ENUM_NAMES(RibbonExit, OverBladeFace, ThroughHeadSlot)

/// The mesh look of a strip.
struct RibbonStyle {
    float edgeNoiseAmplitude = 0;    ///< A fraction of the half width.
    float edgeNoiseFrequency = 0;    ///< 1/m.
    float edgeScallopPeriod = 0;     ///< Metres; 0 = off.
    float edgeScallopAmplitude = 0;  ///< A fraction of the half width.
    float crinkleAmplitude = 0;      ///< Metres; 0 = flat.
    float crinkleFrequency = 0;      ///< Radians a metre.
    RECORD(RibbonStyle, edgeNoiseAmplitude, edgeNoiseFrequency, edgeScallopPeriod, edgeScallopAmplitude,
           crinkleAmplitude, crinkleFrequency)
};

/// The shape of the strip hanging off a tool.
struct RibbonProfile {
    float curlRadius = 0;  ///< Metres: a tight roll to a wide arc.
    float curlGrowth = 0;  ///< How fast the spiral opens.
    RibbonExit exit = RibbonExit::OverBladeFace;
    RibbonStyle style;
    RECORD(RibbonProfile, curlRadius, curlGrowth, exit, style)
};

/// The spring of a swivelling peeler head.
struct SwivelSettings {
    bool enabled = false;
    float lag = 0;        ///< Share of the root's roll change the head keeps a frame; 0 = rigid.
    float stiffness = 0;  ///< 1/s².
    float damping = 0;    ///< 1 = critically damped.
    float maxAngle = 0;   ///< Degrees.
    RECORD(SwivelSettings, enabled, lag, stiffness, damping, maxAngle)
};

/// The two switches of peeling that upgrades unlock.
enum class PeelToggleKind : uint8_t { AutoRotate, AutoHold };
ENUM_NAMES(PeelToggleKind, AutoRotate, AutoHold)
