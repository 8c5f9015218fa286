// The brush family of a peeling tool: how the contacts of a committed stroke become one knife operation.
// Behaviours are shared assets ("tuning/knives/knife.json"), named by the tool tiers that use them; the
// file's "kind" picks the family.
#pragma once

#include "carving/brush_op.h"
#include "engine/scene/authored.h"

#include <memory>
#include <span>
#include <string>

class PeelToolBehaviour {
public:
    virtual ~PeelToolBehaviour() = default;

    std::string kind;  ///< "Knife" or "YPeeler"; chosen when the file is read.

    /// The operation for one stroke segment. Contacts, normals and depths are parallel and potato-local;
    /// `arcOffsetLocal` is the length of the pass carved before this segment.
    virtual BrushOp BuildBrush(std::span<const Vec3> contacts, std::span<const Vec3> normals,
                               std::span<const float> depths, float bladeHalfWidthLocal, float voxelSizeLocal,
                               float arcOffsetLocal) const = 0;

    /// Registers the asset loader that reads a behaviour file into the family its "kind" names.
    static void RegisterLoader();
};

/// A plain blade: a smooth lens along the stroke.
class KnifeBehaviour : public PeelToolBehaviour {
public:
    RECORD(KnifeBehaviour, kind)

    BrushOp BuildBrush(std::span<const Vec3> contacts, std::span<const Vec3> normals, std::span<const float> depths,
                       float bladeHalfWidthLocal, float voxelSizeLocal, float arcOffsetLocal) const override;
};
