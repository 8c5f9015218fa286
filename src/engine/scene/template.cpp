#include "engine/scene/template.h"

#include "engine/scene/content_loader.h"
#include "engine/scene/world.h"

std::string Template::Name() const { return _root.Get("name").String(); }

namespace Templates {
namespace {
/// Builds the copy asleep, so that the caller can place it before it wakes.
SceneObject* BuildAsleep(const Template& from, SceneObject* parent) {
    Scene& scene = parent ? *parent->OwnerScene() : World::Current().ActiveScene();
    LoadContext context(from.Path());
    SceneObject* object = ContentLoader::BuildObject(from.Root(), scene, parent, context);
    context.ResolveReferences([&](std::string_view path) { return scene.Find(path); });
    ContentLoader::ReportErrors(context);
    return object;
}
}  // namespace

AssetRef<Template> Load(const std::string& name, std::string& error) { return Assets::Load<Template>(name, error); }

SceneObject* Instantiate(const Template& from, SceneObject* parent) {
    SceneObject* object = BuildAsleep(from, parent);
    if (object) World::Current().Activate(*object);
    return object;
}

SceneObject* Instantiate(const Template& from, const Vec3& position, const Quat& rotation, SceneObject* parent) {
    SceneObject* object = BuildAsleep(from, parent);
    if (!object) return nullptr;
    object->SetPose(position, rotation);
    World::Current().Activate(*object);
    return object;
}
}  // namespace Templates
