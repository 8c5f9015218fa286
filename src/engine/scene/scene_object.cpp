/*
 * Implements the object tree: activity, sibling order, parenting, path lookup, poses and adding
 * components. Parents own their children, and a scene owns its roots, so reparenting moves
 * ownership as well as the pointer. Local pose values are the source; the world matrix is a cache
 * that MarkPoseChanged invalidates down the tree and LocalToWorld rebuilds on demand. Activity
 * also flows downwards, and UpdateActivity wakes, enables or disables components through the world
 * as it changes.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/world.h"

#include <glm/gtc/matrix_transform.hpp>

SceneObject::SceneObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene) {}

SceneObject::~SceneObject() = default;

// AddComponent sets the owner after the component has been constructed, so a component's
// constructor cannot use this.
const std::string& Component::Name() const { return _owner->Name(); }

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // A root has no parent to hold it back, so it counts as having an active one.
    UpdateActivity(_parent ? _parent->_activeInHierarchy : true);
}

void SceneObject::UpdateActivity(bool parentActive) {
    const bool active = parentActive && _activeSelf && !_destroying;
    // Children depend on their parent only through this flag, so an unchanged value ends the walk
    // for the whole subtree.
    if (active == _activeInHierarchy) return;
    World& world = _scene->OwnerWorld();
    if (active) {
        _activeInHierarchy = true;
        // Components added by a hook of an earlier one are reached too: the list is read by index.
        for (size_t i = 0; i < _components.size(); ++i) {
            Component& component = *_components[i];
            if (!component._woken) world.Wake(component);
            // The flags are read again after Wake, because its hook may have disabled the
            // component or deactivated this object.
            if (component._enabled && _activeInHierarchy && !component._destroying) world.Enable(component);
        }
        // Passes the current flag rather than true, since a component's hook may have deactivated
        // this object meanwhile.
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateActivity(_activeInHierarchy);
    } else {
        for (size_t i = 0; i < _components.size(); ++i) {
            Component& component = *_components[i];
            if (component._listed) world.Disable(component);
            // Routines stop for every component, including those that were not listed.
            world.Routines().StopAll(&component);
        }
        _activeInHierarchy = false;
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateActivity(false);
    }
}

void SceneObject::SetAsFirstSibling() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    // Moves this object to the front and shifts those before it by one: A B C becomes C A B for C.
    std::rotate(siblings.begin(), it, it + 1);
    MarkPoseChanged();
}

size_t SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return size_t(std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; }) -
                  siblings.begin());
}

void SceneObject::SetSiblingIndex(size_t index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    // An index past the end means the last place. The list holds at least this object, so the
    // subtraction cannot wrap.
    const size_t from = SiblingIndex(), to = std::min(index, siblings.size() - 1);
    // Moving towards the end shifts the objects between to the left: in A B C D, A to index 2
    // gives B C A D. The other case mirrors this, and D to index 1 gives A D B C.
    if (from < to)
        std::rotate(siblings.begin() + long(from), siblings.begin() + long(from) + 1, siblings.begin() + long(to) + 1);
    if (to < from)
        std::rotate(siblings.begin() + long(to), siblings.begin() + long(from), siblings.begin() + long(from) + 1);
    MarkPoseChanged();
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    // Refusing itself and its own descendants keeps the tree free of cycles, which would make the
    // recursive walks endless.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this))) return;
    // The world pose must be read while the old parent is still in place.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    std::unique_ptr<SceneObject> self;
    if (_parent) {
        auto& siblings = _parent->_children;
        const auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
        // Holding ownership here keeps the object alive while it belongs to neither the old list
        // nor the new one.
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = _scene->ReleaseRoot(*this);
    }
    _parent = parent;
    if (parent) {
        if (parent->_scene != _scene) SetSceneOfTree(*parent->_scene);
        parent->_children.push_back(std::move(self));
    } else {
        _scene->AdoptRoot(std::move(self));
    }
    if (keepWorldPose) {
        // Position and rotation are kept, but the local scale is not adjusted, so the world size
        // can change under a scaled parent.
        SetPose(position, rotation);
    } else {
        MarkPoseChanged();
    }
    // Comes last, so that hooks see the object at its new place with its new pose.
    UpdateActivity(parent ? parent->_activeInHierarchy : true);
}

void SceneObject::SetSceneOfTree(Scene& scene) {
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* next = stack.back();
        stack.pop_back();
        next->_scene = &scene;
        for (const auto& child : next->_children) stack.push_back(child.get());
    }
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (!child->_destroying && child->_name == name) return child.get();
    }
    return nullptr;
}

// Walks the path one part at a time; "../Booth" goes to the parent and then to its child "Booth".
// An empty path gives this object, empty parts and "." are skipped, and a missing child or ".."
// above a root gives null.
SceneObject* SceneObject::Find(std::string_view path) {
    SceneObject* current = this;
    while (current && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part == "..") {
            current = current->_parent;
        } else if (part != "." && !part.empty()) {
            current = current->FindChild(part);
        }
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current;
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = _parent; object; object = object->_parent) {
        if (object == &ancestor) return true;
    }
    return false;
}

void SceneObject::MarkPoseChanged() {
    _worldDirty = true;
    ++_poseVersion;
    // Descends even when this object is already dirty, so that every descendant's version rises
    // with each change.
    for (const auto& child : _children) child->MarkPoseChanged();
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    _localPosition = position;
    MarkPoseChanged();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    // Normalizing keeps the quaternion a pure rotation, so rounding from repeated products does
    // not build up into scale.
    _localRotation = glm::normalize(rotation);
    MarkPoseChanged();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    _localScale = scale;
    MarkPoseChanged();
}

void SceneObject::SetLocalPose(const Vec3& position, const Quat& rotation) {
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
    MarkPoseChanged();
}

const Mat4& SceneObject::LocalToWorld() const {
    if (_worldDirty) {
        // A point is scaled first, then rotated, then moved, and only then taken through the
        // parent's matrix.
        Mat4 local = glm::translate(Mat4(1), _localPosition) * glm::mat4_cast(_localRotation);
        local = glm::scale(local, _localScale);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _worldDirty = false;
    }
    return _localToWorld;
}

// The inverse is computed on each call and not cached. It needs a matrix without a zero scale on
// any axis, as do the setters and conversions that use it.
Mat4 SceneObject::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 SceneObject::Position() const { return Vec3(LocalToWorld()[3]); }

// Composed from the quaternions and not taken from the matrix, so scale does not affect it.
Quat SceneObject::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

// A product per axis that ignores rotations between the levels: 2 under 0.5 gives 1.
Vec3 SceneObject::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

void SceneObject::SetPosition(const Vec3& position) {
    // The 1 in the fourth component makes the parent's translation count: under an unrotated,
    // unscaled parent at x = 10, world x = 12 becomes local x = 2.
    SetLocalPosition(_parent ? Vec3(_parent->WorldToLocal() * Vec4(position, 1)) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(const Vec3& position, const Quat& rotation) {
    if (!_parent) {
        SetLocalPose(position, rotation);
        return;
    }
    // Sets both parts through one call, so the subtree is marked once rather than twice.
    SetLocalPose(Vec3(_parent->WorldToLocal() * Vec4(position, 1)), glm::inverse(_parent->Rotation()) * rotation);
}

Vec3 SceneObject::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    // Owner and registration come before Wake, so its hook can already use them.
    added._owner = this;
    _components.push_back(std::move(component));
    World& world = _scene->OwnerWorld();
    world.Register(added);
    // On an inactive object the component is only registered; UpdateActivity wakes it when the
    // object becomes active.
    if (_activeInHierarchy) {
        world.Wake(added);
        if (added._enabled && _activeInHierarchy && !added._destroying) world.Enable(added);
    }
    return added;
}
