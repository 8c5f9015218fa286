/*
 * Turns the node tree of a model into scene objects when the component starts. Start has the
 * recursive Build make each root below the owner, then activates that root.
 */
#include "engine/render/model.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

void Model::Start() {
    if (!model) return;
    for (int root : model->roots) {
        SceneObject& built = Build(root, Owner(), 0);
        World::Current().Activate(built);
        if (!_root) _root = &built;
    }
}

SceneObject& Model::Build(int index, SceneObject& parent, int depth) {
    const ModelNode& node = model->nodes[static_cast<size_t>(index)];
    World& world = World::Current();
    // The object stays inactive while its renderer is filled in and its children are made, so
    // nothing wakes half built.
    SceneObject& object = world.CreateInactiveObject(node.name, *parent.OwnerScene(), &parent);
    object.SetLayer(parent.Layer());
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    if (node.mesh >= 0) {
        auto& renderer = object.AddComponent<MeshRenderer>();
        // As a runtime mesh it leaves the renderer's `mesh` unset, so the renderer cannot look up
        // the model's materials itself; they are handed over as overrides below.
        renderer.SetRuntimeMesh(model->meshes[static_cast<size_t>(node.mesh)]);
        const auto& materials = model->materials[static_cast<size_t>(node.mesh)];
        for (size_t i = 0; i < materials.size(); ++i) renderer.SetMaterial(static_cast<int>(i), materials[i]);
        renderer.castShadows = castShadows;
        renderer.isStatic = isStatic;
    }
    // A malformed file may make its nodes a loop; no real model is nested this deep.
    if (depth < MaxDepth)
        for (int child : node.children) Build(child, object, depth + 1);
    return object;
}
