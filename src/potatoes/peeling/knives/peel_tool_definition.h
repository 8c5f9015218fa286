// One tier of a peeling tool: the numbers the peel session carves with, the brush family and the knife
// the player holds. Tiers of one family differ only in these.
#pragma once

#include "engine/scene/assets.h"
#include "engine/scene/authored.h"
#include "engine/scene/template.h"
#include "potatoes/peeling/knives/peel_tool_behaviour.h"

#include <string>

struct PeelToolDefinition {
    std::string displayName;
    AssetRef<Template> knifePrefab;         ///< The knife view; a tool without one is refused.
    AssetRef<PeelToolBehaviour> behaviour;  ///< A tool without one is refused.
    float pressDepth = 0;                   ///< Metres: the depth of a clumsy blade.
    float bladeEntryLength = 0;             ///< Metres over which a pass grows to full depth; 0 = at once.
    float bladeFollowAccuracy = 1;          ///< 0 … 1: how far depth follows the surface's curve.
    float minCarveSegmentLength = 0.01f;    ///< Potato-local metres recorded before a segment is cut.
    float preciseCarveDepthFactor = 1;      ///< Skin thicknesses: the depth of a perfect blade.
    float minCarveStrokeLength = 0.004f;    ///< Potato-local metres: a shorter stroke cuts nothing.
    float guardDepthFactor = 0;             ///< Skin thicknesses below the uncut surface; 0 = no guard.
    float bladeWidthScale = 1;              ///< Factor on the session's blade half width.
    RECORD(PeelToolDefinition, displayName, knifePrefab, behaviour, pressDepth, bladeEntryLength, bladeFollowAccuracy,
           minCarveSegmentLength, preciseCarveDepthFactor, minCarveStrokeLength, guardDepthFactor, bladeWidthScale)
};
