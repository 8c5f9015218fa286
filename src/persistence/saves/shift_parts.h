// The parts of a running shift that a save reads and a restore writes, as the save manager found them
// in its scene, which of the scene's potatoes, sacks and benches belong to it, and what the manager
// keeps of the shift itself.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "persistence/saves/safe_pose.h"

#include <cstdint>
#include <optional>

class EconomyManager;
class PeelToolLoadout;
class Player;
class PotatoPileActivator;
class PotatoPileRenderer;
class Scene;
class Template;
class PotatoTracker;
class QuestManager;
class UpgradeManager;

struct ShiftParts {
    PotatoPileRenderer* pile = nullptr;
    EconomyManager* economy = nullptr;
    UpgradeManager* upgrades = nullptr;  ///< Optional.
    PotatoTracker* tracker = nullptr;
    QuestManager* quests = nullptr;  ///< Optional: a scene without one keeps no quest state.
    Player* player = nullptr;        ///< Optional: without one the saved pose is left out.
    /// Optional: without one no potato leaves the pile, so no live potato is saved or made.
    PotatoPileActivator* activator = nullptr;
    PeelToolLoadout* loadout = nullptr;      ///< Optional: without one the first knife is the only one.
    const Scene* scene = nullptr;            ///< The shift scene, whose potatoes, sacks and benches are saved.
    const Template* sackTemplate = nullptr;  ///< What restored sacks are made from; without one, none are.

    /// The parts without which nothing is saved or restored.
    bool HasEssentials() const { return pile && economy && tracker; }
};

/// Whether `component` belongs to the shift that `scene` holds: live (active and enabled) and of that scene.
inline bool InShift(const Component& component, const Scene* scene) {
    return component.IsActiveAndEnabled() && component.Owner().OwnerScene() == scene;
}

/// What the save manager itself carries from save to restore.
struct ShiftSession {
    float playSeconds = 0;  ///< Scaled seconds of play.
    bool finished = false;
    uint8_t ending = 0;  ///< `Ending`.
    std::optional<SafePose> safePose;
};
