// One loaded scene: the root objects that it owns.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;
class World;

class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    World& OwnerWorld() const { return *_world; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
    /// A root by name, or an object below it by a path such as "Hall/Booth/Shutter".
    SceneObject* Find(std::string_view path) const;

private:
    friend class World;
    friend class SceneObject;
    Scene(std::string name, World& world) : _name(std::move(name)), _world(&world) {}

    void AdoptRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& object);

    std::string _name;
    World* _world;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};
