// Authored data only: scene parts that a shift scene names on its save manager and that no save or
// restore reads, since the save body has no place for what they hold.
#pragma once

#include "engine/scene/authored.h"
#include "engine/scene/component.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/pile/data_only/pile_extras.h"
#include "potatoes/potato/data_only/potato_extras.h"
#include "progression/story/data_only/cinematics.h"
#include "progression/story/data_only/ending.h"
#include "progression/story/data_only/story_events.h"

struct SaveManagerLinks {
    Ref<PotatoPileSurface> surface;
    Ref<PotatoContainment> containment;
    Ref<PeelSession> peelSession;  ///< Saves ask the running session itself whether a potato is peeled.
    Ref<PotatoBoss> boss;
    Ref<SceneObject> pileEnforcer;  ///< The pile's trespass enforcer.
    Ref<EndGameDirector> endGame;
    Ref<SceneObject> perimeter;  ///< The garrison's perimeter.
    Ref<IntroCinematic> entrance;
    bool enterThroughDoorOnLoad = false;
    Ref<SceneObject> puppy;  ///< The puppy companion.
    RECORD(SaveManagerLinks, surface, containment, peelSession, boss, pileEnforcer, endGame, perimeter, entrance,
           enterThroughDoorOnLoad, puppy)
};
