// The screen marker of one lit target, pinned to the screen edge when the target is out of view.
// Authored data only.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_group.h"

#include <string>

class ObjectiveMarker : public Component {
public:
    Ref<UiBox> pulseRoot;
    Ref<Text> distanceText;
    float pulsePeriod = 0, pulseAmplitude = 0;
    float nearRange = 0;  ///< Metres within which the marker fades to `nearAlpha`.
    float nearAlpha = 0, fadeSpeed = 0;
    std::string distanceFormat;  ///< "{0} m".
    Ref<UiGroup> starGroup;
    Ref<SceneObject> hintRowTemplate, hintContainer, glyphs;
    bool clampToEdges = false;
    Vec2 edgeInset{0}, edgeInsetWithHints{0};  ///< Canvas units.
    Ref<UiBox> edgeArrow;
    float edgeArrowAngleOffset = 0;  ///< Degrees.
    AUTHORED(ObjectiveMarker, pulseRoot, distanceText, pulsePeriod, pulseAmplitude, nearRange, nearAlpha, fadeSpeed,
             distanceFormat, starGroup, hintRowTemplate, hintContainer, glyphs, clampToEdges, edgeInset,
             edgeInsetWithHints, edgeArrow, edgeArrowAngleOffset)
};
