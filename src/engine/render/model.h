// Places a whole model: its node tree becomes child objects with mesh renderers when the object starts.
#pragma once

#include "engine/render/model_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/field_readers.h"

/// `"components": {"Model": {"model": "models/props/crate.glb"}}`. Each node of the model becomes a child
/// object of the same name and pose; a node with a mesh gets a MeshRenderer with the model's materials.
class Model : public Component {
public:
    AssetRef<ModelAsset> model;
    bool castShadows = true;
    bool isStatic = false;  ///< Never moves: its shadow is drawn once into the kept shadow map.
    AUTHORED(Model, model, castShadows, isStatic)

    /// The object made for the model's first root node, or null before the start or without a model.
    SceneObject* Root() const { return _root.Get(); }

private:
    void Start() override;
    static constexpr int MaxDepth = 64;
    /// Makes the object of a node and those below it, asleep.
    SceneObject& Build(int index, SceneObject& parent, int depth);

    Ref<SceneObject> _root;
};
