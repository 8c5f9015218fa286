// Builds scene objects from content: names, poses, layers, components with their fields, children and
// templates. Objects are built asleep; the caller resolves references and then wakes them.
#pragma once

#include "engine/scene/content_value.h"
#include "engine/scene/load_context.h"

class Scene;
class SceneObject;

namespace ContentLoader {
/// Builds one object (and what is below it) from `node`; null when the node cannot make an object.
SceneObject* BuildObject(const ContentValue& node, Scene& scene, SceneObject* parent, LoadContext& context);
/// Builds every object of an array.
void BuildObjects(const ContentValue& list, Scene& scene, SceneObject* parent, LoadContext& context);
/// Logs each error of a load, and says whether there were any.
bool ReportErrors(const LoadContext& context);
/// Registers the loaders of templates with the assets; called once at start-up.
void RegisterAssetLoaders();
}  // namespace ContentLoader
