// The base of every behaviour on a scene object, with the hooks that the world calls in the order of a frame.
#pragma once

#include "engine/scene/authored.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

#include <string>
#include <string_view>

class SceneObject;
class World;

enum class Hook : uint8_t { Frame, LateFrame, PhysicsStep };

class Component : public Object {
public:
    ~Component() override;

    SceneObject& Owner() const { return *_owner; }
    /// The owner's name, for messages.
    const std::string& Name() const;
    virtual std::string_view TypeName() const = 0;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active with all its parents.
    bool IsActiveAndEnabled() const;

    /// Runs `routine` until its first wait; it stops when this component is destroyed or its object
    /// becomes inactive.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    template <typename T>
    T* GetComponent() const;

protected:
    Component() = default;

    // The hooks. An override never calls the base: the base's own body tells the world that this type
    // has no such hook, so that it costs nothing a frame from then on.
    virtual void Wake() {}
    virtual void Enabled() {}
    virtual void Start() {}
    virtual void Frame();
    virtual void LateFrame();
    virtual void PhysicsStep();
    virtual void Disabled() {}
    virtual void Destroyed() {}

private:
    friend class World;
    friend class SceneObject;

    SceneObject* _owner = nullptr;
    World* _world = nullptr;
    bool _enabled = true;
    bool _woken = false;
    bool _started = false;
    bool _listed = false;  ///< In the world's hook lists, because it is active and enabled.
    bool _destroying = false;
    int32_t _hookIndex[3] = {-1, -1, -1};
    int32_t _startIndex = -1;
    int32_t _typeIndex = -1;  ///< Place in the world's list of components of its type.
};

#include "engine/scene/scene_object.h"

template <typename T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}
