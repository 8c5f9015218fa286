// A named thing in a scene: a layer, a transform, children and components. Its scene owns it; everything
// else holds a `Ref`.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Component;
class Scene;
class World;

class SceneObject : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Scene* OwnerScene() const { return _scene; }

    // Activity.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroying() const { return _destroying; }

    // Hierarchy.
    SceneObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(size_t index) const { return *_children[index]; }
    /// Moves this object under `parent` (null: a root of its scene), keeping its world pose when asked.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    /// Moves this object to the front of its parent's children: it is drawn first, behind its siblings.
    void SetAsFirstSibling();
    /// The position among its parent's children; 0 for a root.
    size_t SiblingIndex() const;
    /// Moves this object to `index` among its parent's children (clamped), the others keeping their order.
    void SetSiblingIndex(size_t index);
    /// A descendant by a path of names separated by '/'; "." is this object and ".." its parent.
    SceneObject* Find(std::string_view path);
    std::string Path() const;
    bool IsChildOf(const SceneObject& ancestor) const;

    // Transform, local to the parent.
    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalPose(const Vec3& position, const Quat& rotation);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Math::Euler(degrees)); }

    // Transform in the world.
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Vec3& position, const Quat& rotation);
    Vec3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    Vec3 Forward() const { return Rotation() * Math::Forward; }
    Vec3 Right() const { return Rotation() * Math::Right; }
    Vec3 Up() const { return Rotation() * Math::Up; }
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(Rotation()) * world; }
    /// Grows each time the world pose of this object changes.
    uint32_t PoseVersion() const { return _poseVersion; }

    // Components.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    template <typename T>
    T& AddComponent();
    /// Takes a component made elsewhere (by content); it wakes if this object is active.
    Component& AddComponent(std::unique_ptr<Component> component);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& results, bool includeInactive = false) const;

private:
    friend class World;
    friend class Scene;
    SceneObject(std::string name, Scene* scene);

    void MarkPoseChanged();
    void UpdateActivity(bool parentActive);
    /// This object and everything below it now belong to `scene`.
    void SetSceneOfTree(Scene& scene);
    SceneObject* FindChild(std::string_view name) const;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;

    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld{1};
    mutable bool _worldDirty = true;
    uint32_t _poseVersion = 0;
};

/// A transform is a scene object seen for its place in the world; a `Ref<Transform>` refers to one.
using Transform = SceneObject;

template <typename T>
T& SceneObject::AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& results, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) results.push_back(match);
    }
    for (const auto& child : _children) child->GetComponentsInChildren(results, includeInactive);
}

#include "engine/scene/component.h"
