/*
 * Looks up objects by path and moves ownership of root objects in and out of the scene.
 * SceneObject::SetParent uses the release and adopt steps when an object stops or starts being a
 * root.
 */
#include "engine/scene/scene.h"

#include "engine/scene/scene_object.h"

Scene::~Scene() = default;

SceneObject* Scene::Find(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->IsDestroying() || root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        // Roots may share a name, so a miss below this one goes on to the next. For "/Hall/Booth",
        // each root "Hall" is searched for "Booth".
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> object) {
    object->SetSceneOfTree(*this);
    _roots.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& object) {
    for (auto it = _roots.begin(); it != _roots.end(); ++it) {
        if (it->get() != &object) continue;
        // Ownership is moved out first, since erasing a filled pointer would delete the object.
        std::unique_ptr<SceneObject> released = std::move(*it);
        _roots.erase(it);
        return released;
    }
    return nullptr;
}
