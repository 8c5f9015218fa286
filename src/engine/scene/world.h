// Everything that runs: the loaded scenes, the objects kept across scene loads, the hook lists, the
// routines and the engine systems. One world is current at a time; the application makes one, and so
// does each test.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

class Component;
class SceneObject;

/// Where an engine system takes part in a frame, in frame order.
enum class SystemPhase : uint8_t {
    ReadInput,     ///< Step 1: devices are read and action callbacks run.
    Simulate,      ///< Step 3, once a physics step: the simulation and its trigger callbacks.
    BeforeFrame,   ///< After the physics steps: interpolated poses are written back.
    PointerInput,  ///< Step 4: pointer and navigation events of the canvases.
    AfterLate,     ///< Step 5, after the late hooks: listeners, sources and other followers.
    Draw,          ///< Step 6: cameras and canvases.
};
inline constexpr size_t SystemPhaseCount = 6;

/// An engine service that the world calls in its phase of every frame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void Run(SystemPhase phase) = 0;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    // Scenes.
    Scene& ActiveScene() { return *_activeScene; }
    /// The scene of objects kept across scene loads.
    Scene& KeptScene() { return *_keptScene; }
    Scene& CreateScene(std::string name);
    void SetActiveScene(Scene& scene);
    /// Destroys a scene and every object in it at once.
    void UnloadScene(Scene& scene);
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    Scene* FindScene(std::string_view name) const;
    /// Moves a root object and its children into the kept scene.
    void KeepAcrossScenes(SceneObject& object);

    // Objects.
    /// A new active root object in the active scene.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// A new object that stays asleep, for content to fill before `Activate` wakes it and all below it.
    SceneObject& CreateInactiveObject(std::string name, Scene& scene, SceneObject* parent);
    /// Wakes a tree made by `CreateInactiveObject`, as far as its own and its parents' activity allow.
    void Activate(SceneObject& object);
    /// Marks an object, and all below it, to be destroyed at the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    /// Destroys now. Never from inside one of the object's own hooks.
    void DestroyImmediate(SceneObject& object);

    // Finding by type, without walking the scene: only components of active objects unless asked.
    template <typename T>
    T* Find(bool includeInactive = false);
    template <typename T>
    std::vector<T*> FindAll(bool includeInactive = false);

    // The frame.
    void AddSystem(EngineSystem& system, SystemPhase phase);
    void RemoveSystem(EngineSystem& system);
    /// Runs one whole frame in the order of the engine's rules.
    void RunFrame();
    RoutineRunner& Routines() { return _routines; }
    /// Raised at the end of a frame, after the destruction of marked objects.
    Event<>& FrameEnded() { return _frameEnded; }

private:
    friend class SceneObject;
    friend class Component;
    friend class Scene;

    struct TypeBucket {
        std::vector<Component*> components;
    };
    /// The buckets whose type is a queried type, kept per queried type. A bucket that was empty when it
    /// was examined has no component to test and waits in `pending` until it has one.
    struct TypeQuery {
        std::vector<TypeBucket*> matching;
        std::vector<size_t> pending;
        size_t examined = 0;
    };

    void Register(Component& component);
    void Unregister(Component& component);
    void Wake(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void RemoveFromList(std::vector<Component*>& list, int32_t& index);
    void RunHook(Component& component, Hook hook);
    void RunStarts();
    void RunPhysicsSteps();
    void RunSystems(SystemPhase phase);
    void DestroyMarked();
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void CompactLists();
    TypeBucket& BucketOf(const Component& component);
    const std::vector<TypeBucket*>& MatchingBuckets(const std::type_info& type, bool (*matches)(const Component&));

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _keptScene = nullptr;

    std::vector<Component*> _hookLists[3];
    std::vector<Component*> _pendingStarts;
    bool _listsDirty = false;
    RoutineRunner _routines;
    std::vector<EngineSystem*> _systems[SystemPhaseCount];

    std::vector<Ref<SceneObject>> _markedObjects;
    std::vector<Ref<Component>> _markedComponents;
    std::unordered_map<std::type_index, size_t> _bucketIndex;
    std::vector<std::unique_ptr<TypeBucket>> _buckets;
    std::vector<const std::type_info*> _bucketTypes;
    std::unordered_map<std::type_index, TypeQuery> _queries;

    double _physicsClock = 0;
    Event<> _frameEnded;
};

template <typename T>
bool IsA(const Component& component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return true;
    } else {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
}

template <typename T>
std::vector<T*> World::FindAll(bool includeInactive) {
    std::vector<T*> results;
    const auto matches = [](const Component& component) { return IsA<T>(component); };
    for (TypeBucket* bucket : MatchingBuckets(typeid(T), matches)) {
        for (Component* component : bucket->components) {
            if (!includeInactive && !component->IsActiveAndEnabled()) continue;
            results.push_back(dynamic_cast<T*>(component));
        }
    }
    return results;
}

template <typename T>
T* World::Find(bool includeInactive) {
    const auto matches = [](const Component& component) { return IsA<T>(component); };
    for (TypeBucket* bucket : MatchingBuckets(typeid(T), matches)) {
        for (Component* component : bucket->components) {
            if (includeInactive || component->IsActiveAndEnabled()) return dynamic_cast<T*>(component);
        }
    }
    return nullptr;
}
