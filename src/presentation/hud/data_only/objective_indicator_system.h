// Would light the tutorial targets of the active objectives with screen markers and outlines.
// Authored data only: no marker is drawn yet.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

class ObjectiveIndicatorSystem : public Component {
public:
    AssetRef<Template> markerPrefab;  ///< Empty: no markers.
    bool useMarker = false;
    AssetRef<Template> alertMarkerPrefab;
    Ref<SceneObject> markerCanvas;
    int32_t markerSortingOrder = 0;
    bool useOutline = false;
    Ref<SceneObject> outlineProfile;
    bool enabledInMainChain = false, oneAtATime = false;
    float nearestRescanInterval = 0;  ///< Seconds.
    float switchMargin = 0;           ///< Metres.
    Ref<SceneObject> peelSession, hudFocus, introCinematic, revealCinematic, attractor, workstation;
    float phasePollInterval = 0;  ///< Seconds.
    AUTHORED(ObjectiveIndicatorSystem, markerPrefab, useMarker, alertMarkerPrefab, markerCanvas, markerSortingOrder,
             useOutline, outlineProfile, enabledInMainChain, oneAtATime, nearestRescanInterval, switchMargin,
             peelSession, hudFocus, introCinematic, revealCinematic, attractor, workstation, phasePollInterval)
};
