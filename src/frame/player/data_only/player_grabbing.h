// Dragging bodies about and a plain interactable: declared with their data, without behaviour.
#pragma once

#include "engine/locale/localized_string.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/wired_event.h"
#include "frame/input/input_action_reference.h"
#include "frame/player/data_only/inert_interactable.h"

/// A rigid body that the player could drag about, such as a wheelbarrow.
class PhysicsGrabbable : public Component {
public:
    LocalizedString dragLabel;
    float spring = 0;               ///< 1/s², the pull toward the hold target.
    float damping = 0;              ///< 1/s.
    float maxAcceleration = 0;      ///< m/s².
    float maxLiftAcceleration = 0;  ///< m/s²; below 9.81 the object can be tipped but never lifted.
    bool groundBound = false;       ///< Horizontal pull only.
    float grabbedAngularDamping = 0, breakDistance = 0;
    AUTHORED(PhysicsGrabbable, dragLabel, spring, damping, maxAcceleration, maxLiftAcceleration, groundBound,
             grabbedAngularDamping, breakDistance)
};

/// The player's side of dragging: a centre-screen ray at grabbables within reach.
class PhysicsGrabber : public Component {
public:
    Ref<SceneObject> player;  ///< Empty: found on this object or its parents.
    float range = 0;          ///< Metres.
    LayerMask layerMask;
    Vec2 holdDistanceRange{0};  ///< Metres.
    InputActionReference dragActionRef;
    AUTHORED(PhysicsGrabber, player, range, layerMask, holdDistanceRange, dragActionRef)
};

/// An object with a fixed prompt, an on/off switch, a highlight colour and an authored reaction.
class SimpleInteractable : public InertInteractable {
public:
    LocalizedString prompt;
    bool canInteract = false;
    Ref<MeshRenderer> highlightRenderer;
    Color highlightColor;
    WiredEvent<> onInteracted;
    AUTHORED_EXTENDS(SimpleInteractable, InteractableBehaviour, prompt, canInteract, highlightRenderer, highlightColor,
                     onInteracted)
};
