/*
 * Turns template content into live object trees and reads template names out of content fields.
 * Both ways of instantiating share one build step that leaves the tree asleep; activation follows
 * as a separate step, so a pose can be set in between. Loading only maps a name to a content path
 * and leaves the rest to the asset store.
 */
#include "engine/scene/template.h"

#include "engine/core/log.h"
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
    // Resolved only once the whole tree is built, so a reference may name an object that comes
    // later in the template.
    context.ResolveReferences([&](std::string_view path) { return scene.Find(path); });
    ContentLoader::ReportErrors(context);
    return object;
}
}  // namespace

AssetRef<Template> Load(const std::string& name, std::string& error) {
    return Assets::Load<Template>("templates/" + name + ".json", error);
}

AssetRef<Template> LoadResource(const std::string& path, std::string& error) {
    return Assets::Load<Template>("resources/" + path + ".json", error);
}

SceneObject* Instantiate(const Template& from, SceneObject* parent) {
    SceneObject* object = BuildAsleep(from, parent);
    if (object) World::Current().Activate(*object);
    return object;
}

SceneObject* Instantiate(const Template& from, const Vec3& position, const Quat& rotation, SceneObject* parent) {
    SceneObject* object = BuildAsleep(from, parent);
    if (!object) return nullptr;
    // Placed before activation, so that hooks run by waking already see the final pose.
    object->SetPose(position, rotation);
    World::Current().Activate(*object);
    return object;
}
}  // namespace Templates

bool ReadValue(const ContentValue& value, AssetRef<Template>& out, LoadContext& context) {
    // Naming no template is valid: the field is cleared and the read succeeds.
    if (value.IsNull() || (value.IsString() && value.String().empty())) {
        out = {};
        return true;
    }
    if (!value.IsString()) {
        context.Error(fmt::format("expected the name of a template, not {}", value.KindName()));
        return false;
    }
    std::string error;
    out = Templates::Load(value.String(), error);
    if (!out) context.Error(error);
    return static_cast<bool>(out);
}
