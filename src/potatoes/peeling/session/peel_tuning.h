// What one blade carves with: the current tool tier merged with the session's own blade, in the units
// the stroke works in.
#pragma once

#include "potatoes/peeling/knives/peel_tool_definition.h"

struct PeelTuning {
    float PressDepth = 0;               ///< World metres.
    float BladeEntryLength = 0;         ///< World metres; 0 = full depth at once.
    float BladeHalfWidth = 0;           ///< World metres: the session's half width times the tool's scale.
    float BladeFollowAccuracy = 1;      ///< Clamped to 0 … 1.
    float CarveSegmentLength = 0;       ///< Potato-local metres recorded before a segment is cut.
    float PreciseCarveDepthFactor = 1;  ///< Skin thicknesses.
    float MinCarveStrokeLength = 0;     ///< Potato-local metres.
    float GuardDepthFactor = 0;         ///< Skin thicknesses; 0 = no guard.
    const PeelToolBehaviour* Behaviour = nullptr;

    static PeelTuning From(const PeelToolDefinition& tool, float sessionBladeHalfWidth);
    /// Recorded path after which a segment is committed.
    float CommitLength() const {
        return CarveSegmentLength > MinCarveStrokeLength ? CarveSegmentLength : MinCarveStrokeLength;
    }
};
