/*
 * Turns content nodes into a tree of scene objects. Build starts from a template's tree or a new
 * inactive object, then lays the node's name, pose, settings, components and children over it, so
 * the node's own keys are applied after its template's. Mistakes are collected in the LoadContext
 * while the build carries on where it can, so one load can report several. RegisterAssetLoaders
 * supplies the loader that parses a template's file.
 */
#include "engine/scene/content_loader.h"

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/content_files.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace {
// Counts templates inside templates, not children: depths 0 to 15 may load one and depth 16 is
// refused, which also ends a template that includes itself.
constexpr int MaximumTemplateDepth = 16;
constexpr std::string_view ObjectKeys[] = {"name",  "template", "position", "rotation",   "scale",
                                           "layer", "tag",      "active",   "components", "children"};

bool IsObjectKey(std::string_view key) {
    return std::find(std::begin(ObjectKeys), std::end(ObjectKeys), key) != std::end(ObjectKeys);
}

void ReadComponents(const ContentValue& components, SceneObject& object, LoadContext& context) {
    if (!components.IsObject()) {
        FieldScope scope(context, "components");
        context.Error("expected an object of component types");
        return;
    }
    for (const std::string& typeName : components.Keys()) {
        const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
        // An abstract type is registered with a null create, so it is refused like an unknown
        // name.
        if (!type || !type->create) {
            context.Error(fmt::format("no component type '{}' can be made from content", typeName));
            continue;
        }
        Component* component = nullptr;
        // A component that the template already made is reused, so the node's fields are read into
        // it rather than into a second one of the same type.
        for (const auto& existing : object.Components()) {
            if (existing->TypeName() == typeName) component = existing.get();
        }
        if (!component) component = &object.AddComponent(type->create());
        FieldScope scope(context, typeName);
        type->readFields(*component, components.Get(typeName), context);
    }
}

void ReadPose(const ContentValue& node, SceneObject& object, LoadContext& context) {
    if (node.Has("position")) {
        FieldScope scope(context, "position");
        Vec3 position{0};
        // When the value cannot be read, the object keeps the position it had, such as its
        // template's.
        if (ReadValue(node.Get("position"), position, context)) object.SetLocalPosition(position);
    }
    if (node.Has("rotation")) {
        FieldScope scope(context, "rotation");
        Quat rotation{1, 0, 0, 0};
        if (ReadValue(node.Get("rotation"), rotation, context)) object.SetLocalRotation(rotation);
    }
    if (node.Has("scale")) {
        FieldScope scope(context, "scale");
        Vec3 scale{1};
        if (ReadValue(node.Get("scale"), scale, context)) object.SetLocalScale(scale);
    }
}

void ReadSettings(const ContentValue& node, SceneObject& object, LoadContext& context) {
    if (node.Has("layer")) {
        FieldScope scope(context, "layer");
        int layer = 0;
        if (ReadLayer(node.Get("layer"), layer, context)) object.SetLayer(layer);
    }
    if (node.Has("tag")) {
        FieldScope scope(context, "tag");
        std::string tag;
        if (ReadValue(node.Get("tag"), tag, context)) object.SetTag(tag);
    }
    if (node.Has("active")) {
        FieldScope scope(context, "active");
        bool active = true;
        if (ReadValue(node.Get("active"), active, context)) object.SetActive(active);
    }
}

SceneObject* Build(const ContentValue& node, Scene& scene, SceneObject* parent, LoadContext& context, int depth) {
    if (!node.IsObject()) {
        context.Error(fmt::format("an object is a JSON object, not {}", node.KindName()));
        return nullptr;
    }
    SceneObject* object = nullptr;
    if (node.Has("template")) {
        std::string error;
        const std::string name = node.Get("template").String();
        const AssetRef<Template> from =
            depth < MaximumTemplateDepth ? Templates::Load(name, error) : AssetRef<Template>();
        if (!from) {
            context.Error(depth < MaximumTemplateDepth ? error : "templates nest too deeply at '" + name + "'");
            return nullptr;
        }
        // The template gets a context of its own. Its references must be resolved and its errors
        // copied out before this block ends and destroys it.
        LoadContext inner(from->Path());
        object = Build(from->Root(), scene, parent, inner, depth + 1);
        // Done before the outer node's name and children are applied, so the template's paths are
        // looked up against the names it was written with.
        inner.ResolveReferences([&](std::string_view path) { return scene.Find(path); });
        for (const std::string& message : inner.Errors()) context.Error("in its template: " + message);
        // Checked only now, so that the errors of a failed template have reached the outer
        // context.
        if (!object) return nullptr;
    } else {
        object = &World::Current().CreateInactiveObject("Object", scene, parent);
    }
    if (node.Has("name")) object->SetName(node.Get("name").String());
    // Children set themselves as the context's object, so each call puts back the one it found;
    // the early returns above happen before the change.
    SceneObject* const previous = context.Object();
    context.SetObject(object);
    for (const std::string& key : node.Keys()) {
        // An unknown key, such as a misspelt "postion", is reported but does not stop the build.
        if (!IsObjectKey(key)) context.Error(fmt::format("an object has no key '{}'", key));
    }
    ReadPose(node, *object, context);
    ReadSettings(node, *object, context);
    if (node.Has("components")) ReadComponents(node.Get("components"), *object, context);
    if (node.Has("children")) {
        const ContentValue children = node.Get("children");
        if (children.IsArray()) {
            // A child that cannot be built is skipped and its siblings still follow; depth stays
            // the same because only templates add to it.
            for (size_t i = 0; i < children.Size(); ++i) Build(children.At(i), scene, object, context, depth);
        } else {
            context.Error("\"children\" must be an array");
        }
    }
    context.SetObject(previous);
    return object;
}
}  // namespace

namespace ContentLoader {
SceneObject* BuildObject(const ContentValue& node, Scene& scene, SceneObject* parent, LoadContext& context) {
    return Build(node, scene, parent, context, 0);
}

void BuildObjects(const ContentValue& list, Scene& scene, SceneObject* parent, LoadContext& context) {
    if (!list.IsArray()) {
        context.Error("\"objects\" must be an array");
        return;
    }
    for (size_t i = 0; i < list.Size(); ++i) Build(list.At(i), scene, parent, context, 0);
}

bool ReportErrors(const LoadContext& context) {
    for (const std::string& message : context.Errors()) Log::Error("{}", message);
    return context.Failed();
}

void RegisterAssetLoaders() {
    Assets::RegisterLoader<Template>([](const std::string& path, std::string& error) -> std::shared_ptr<Template> {
        ContentValue root;
        if (!ContentFiles::ReadValue(path, root, error)) return nullptr;
        // Only the parsed JSON is kept; Build makes new objects from it at each use.
        return std::make_shared<Template>(path, std::move(root));
    });
}
}  // namespace ContentLoader
