// A peeler with a serrated edge: grooves across the pass and, when set, a sawtooth along its edges, so
// that the skin left on either side of a pass comes out zigzag.
#pragma once

#include "potatoes/peeling/knives/peel_tool_behaviour.h"

class YPeelerBehaviour : public PeelToolBehaviour {
public:
    float toothPeriod = 0.013f;      ///< Potato-local metres between two grooves across the blade.
    float toothDepth = 0.004f;       ///< How far below the pass floor a groove digs; 0 = none.
    float edgeToothPeriod = 0.012f;  ///< Period of the sawtooth along the edge of the pass.
    float edgeToothDepth = 0;        ///< Depth of that sawtooth; 0 = a straight edge.
    RECORD(YPeelerBehaviour, kind, toothPeriod, toothDepth, edgeToothPeriod, edgeToothDepth)

    /// The plain lens when neither tooth pattern is on; else the serrated lens, its periods kept at
    /// least three (grooves) and four (edge) voxels wide so that the field can show them.
    BrushOp BuildBrush(std::span<const Vec3> contacts, std::span<const Vec3> normals, std::span<const float> depths,
                       float bladeHalfWidthLocal, float voxelSizeLocal, float arcOffsetLocal) const override;
};
