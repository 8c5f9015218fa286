// A template: an object tree in a content file (content/templates/NAME.json) that scenes and code
// instantiate, like a prefab.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/assets.h"
#include "engine/scene/content_value.h"
#include "engine/scene/load_context.h"

#include <string>

class SceneObject;

class Template {
public:
    Template(std::string path, ContentValue root) : _path(std::move(path)), _root(std::move(root)) {}
    const std::string& Path() const { return _path; }
    const ContentValue& Root() const { return _root; }
    std::string Name() const;

private:
    std::string _path;
    ContentValue _root;
};

namespace Templates {
/// Loads "props/shutter_panel" from content/templates/props/shutter_panel.json.
AssetRef<Template> Load(const std::string& name, std::string& error);
/// Loads a resource of the application, "Systems" from content/resources/Systems.json.
AssetRef<Template> LoadResource(const std::string& path, std::string& error);
/// Builds a copy in the active scene (under `parent` if given) at a world pose and wakes it. Errors in
/// the template are logged; null only when nothing could be built.
SceneObject* Instantiate(const Template& from, SceneObject* parent = nullptr);
SceneObject* Instantiate(const Template& from, const Vec3& position, const Quat& rotation,
                         SceneObject* parent = nullptr);
}  // namespace Templates

/// A template field names its template as "props/sack"; null or "" for none.
bool ReadValue(const ContentValue& value, AssetRef<Template>& out, LoadContext& context);
