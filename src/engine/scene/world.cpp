/*
 * Owns the scenes and drives the life of objects and components: creation, waking, enabling, hook
 * calls and removal. Objects are created asleep and activated afterwards, while destruction is
 * normally only marked here. Each component stores its own positions in the type buckets and hook
 * lists, so it can be taken out without a search; those indexes and the lists must change
 * together. Type queries are cached per queried type and extended as new buckets appear.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/guarded_call.h"
#include "engine/scene/hook_cache.h"
#include "engine/scene/scene_object.h"

namespace {
World* s_current = nullptr;
constexpr const char* HookNames[] = {"Frame", "LateFrame", "PhysicsStep"};
}  // namespace

World::World() {
    if (s_current) Log::Error("A second world was made while one is current; the new one takes over.");
    s_current = this;
    // Made first, so the destructor, which unloads from the back, reaches it after the scenes
    // created later.
    _keptScene = &CreateScene("Kept");
    _activeScene = &CreateScene("Untitled");
}

World::~World() {
    while (!_scenes.empty()) UnloadScene(*_scenes.back());
    _routines.Clear();
    // Cleared last, so code run by the unloading still finds a current world, and only if no newer
    // world has taken over.
    if (s_current == this) s_current = nullptr;
}

World& World::Current() { return *s_current; }
bool World::Exists() { return s_current != nullptr; }

Scene& World::CreateScene(std::string name) {
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), *this)));
    return *_scenes.back();
}

void World::SetActiveScene(Scene& scene) { _activeScene = &scene; }

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

void World::UnloadScene(Scene& scene) {
    while (!scene._roots.empty()) DestroyNow(*scene._roots.back());
    if (_activeScene == &scene) _activeScene = nullptr;
    if (_keptScene == &scene) _keptScene = nullptr;
    std::erase_if(_scenes, [&](const auto& owned) { return owned.get() == &scene; });
    // The most recently created scene left takes over as active; with none left it stays null.
    if (!_activeScene && !_scenes.empty()) _activeScene = _scenes.back().get();
}

// Ownership is held at the root, so passing a child moves the whole tree it belongs to.
void World::KeepAcrossScenes(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    if (root->_scene == _keptScene) return;
    _keptScene->AdoptRoot(root->_scene->ReleaseRoot(*root));
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    // A parent decides the scene; the active scene is used only for a root.
    SceneObject& object = CreateInactiveObject(std::move(name), parent ? *parent->_scene : *_activeScene, parent);
    Activate(object);
    return object;
}

SceneObject& World::CreateInactiveObject(std::string name, Scene& scene, SceneObject* parent) {
    // The constructor is private to `World` and `Scene`, so `std::make_unique` cannot call it.
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name), &scene));
    SceneObject& object = *owned;
    object._parent = parent;
    if (parent) {
        parent->_children.push_back(std::move(owned));
    } else {
        scene.AdoptRoot(std::move(owned));
    }
    return object;
}

void World::Activate(SceneObject& object) {
    // A root has no parent to hold it back and counts as having an active one.
    object.UpdateActivity(object._parent ? object._parent->_activeInHierarchy : true);
}

void World::Destroy(SceneObject& object) {
    // A repeated call is dropped, so an object is marked once.
    if (object._destroying) return;
    object._destroying = true;
    _markedObjects.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (component._destroying) return;
    component._destroying = true;
    _markedComponents.emplace_back(&component);
}

void World::DestroyImmediate(SceneObject& object) { DestroyNow(object); }

void World::Register(Component& component) {
    component._world = this;
    TypeBucket& bucket = BucketOf(component);
    component._typeIndex = static_cast<int32_t>(bucket.components.size());
    bucket.components.push_back(&component);
}

void World::Unregister(Component& component) {
    if (component._typeIndex < 0) return;
    auto& list = BucketOf(component).components;
    // The last component fills the gap, so removal is constant time but does not keep order.
    // Removing index 1 of [A, B, C] leaves [A, C] with C at 1. The index is reset last, because
    // the removed component may itself be the last one.
    Component* last = list.back();
    list[component._typeIndex] = last;
    last->_typeIndex = component._typeIndex;
    list.pop_back();
    component._typeIndex = -1;
}

World::TypeBucket& World::BucketOf(const Component& component) {
    const std::type_index type(typeid(component));
    auto [it, added] = _bucketIndex.try_emplace(type, _buckets.size());
    if (added) {
        // Held by pointer, since queries keep bucket addresses that must survive growth of
        // `_buckets`.
        _buckets.push_back(std::make_unique<TypeBucket>());
        _bucketTypes.push_back(&typeid(component));
    }
    return *_buckets[it->second];
}

// Answers from the cache and tests only buckets not yet decided. A bucket holds one exact type, so
// its first component speaks for all. With three buckets of which 1 is empty, the first query
// decides 0 and 2 and leaves 1 pending; the next tests 1 alone. `matches` must always give the
// same answer for the same `type`, as its results are kept.
const std::vector<World::TypeBucket*>& World::MatchingBuckets(const std::type_info& type,
                                                              bool (*matches)(const Component&)) {
    TypeQuery& query = _queries[std::type_index(type)];
    const auto examine = [&](size_t index) {
        TypeBucket& bucket = *_buckets[index];
        if (bucket.components.empty()) return false;
        if (matches(*bucket.components.front())) query.matching.push_back(&bucket);
        return true;
    };
    std::erase_if(query.pending, examine);
    for (; query.examined < _buckets.size(); ++query.examined) {
        if (!examine(query.examined)) query.pending.push_back(query.examined);
    }
    return query.matching;
}

void World::Wake(Component& component) {
    component._woken = true;
    Guarded(component, "Wake", [&] { component.Wake(); });
}

void World::Enable(Component& component) {
    if (component._listed) return;
    component._listed = true;
    // Listed before `Enabled` runs, so a component that is disabled from inside that hook already
    // has valid indexes to remove.
    for (int hook = 0; hook < 3; ++hook) {
        if (HookCache::IsMissing(component, static_cast<Hook>(hook))) continue;
        component._hookIndex[hook] = static_cast<int32_t>(_hookLists[hook].size());
        _hookLists[hook].push_back(&component);
    }
    // A component disabled before its start lost its place in this list and queues again here.
    if (!component._started) {
        component._startIndex = static_cast<int32_t>(_pendingStarts.size());
        _pendingStarts.push_back(&component);
    }
    Guarded(component, "Enabled", [&] { component.Enabled(); });
}

void World::Disable(Component& component) {
    if (!component._listed) return;
    component._listed = false;
    for (int hook = 0; hook < 3; ++hook) RemoveFromList(_hookLists[hook], component._hookIndex[hook]);
    RemoveFromList(_pendingStarts, component._startIndex);
    Guarded(component, "Disabled", [&] { component.Disabled(); });
}

// Leaves a null instead of erasing, so the indexes stored by other components stay right: removing
// 1 from [A, B, C] gives [A, null, C] and C keeps 2. `index` is the component's own field, so a
// second removal does nothing.
void World::RemoveFromList(std::vector<Component*>& list, int32_t& index) {
    if (index < 0) return;
    list[index] = nullptr;
    index = -1;
    _listsDirty = true;
}

void World::RunHook(Component& component, Hook hook) {
    const int which = static_cast<int>(hook);
    Guarded(component, HookNames[which], [&] {
        switch (hook) {
            case Hook::Frame: component.Frame(); break;
            case Hook::LateFrame: component.LateFrame(); break;
            case Hook::PhysicsStep: component.PhysicsStep(); break;
        }
    });
    // A hook reported as missing leaves its list after this call and is not run again from there;
    // a later `Disable` finds -1 and skips it.
    if (HookCache::TakeMissingReport()) RemoveFromList(_hookLists[which], component._hookIndex[which]);
}
