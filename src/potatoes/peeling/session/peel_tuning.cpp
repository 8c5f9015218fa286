/*
 * Builds the stroke's settings from one tool tier and the session's blade width, copying most
 * values unchanged.
 */
#include "potatoes/peeling/session/peel_tuning.h"

#include "engine/core/math.h"

PeelTuning PeelTuning::From(const PeelToolDefinition& tool, float sessionBladeHalfWidth) {
    PeelTuning tuning;
    tuning.PressDepth = tool.pressDepth;
    tuning.BladeEntryLength = tool.bladeEntryLength;
    tuning.BladeHalfWidth = sessionBladeHalfWidth * tool.bladeWidthScale;
    // Above 1, CarveDepthWorld would overshoot the depth it blends towards.
    tuning.BladeFollowAccuracy = Math::Clamp01(tool.bladeFollowAccuracy);
    tuning.CarveSegmentLength = tool.minCarveSegmentLength;
    tuning.PreciseCarveDepthFactor = tool.preciseCarveDepthFactor;
    tuning.MinCarveStrokeLength = tool.minCarveStrokeLength;
    tuning.GuardDepthFactor = tool.guardDepthFactor;
    // A plain pointer owns nothing, so the tuning must not outlive the tool's behaviour.
    tuning.Behaviour = tool.behaviour.Get();
    return tuning;
}
