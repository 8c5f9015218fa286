// What the render layer lets content name: its components and its assets.
#pragma once

class ComponentRegistry;

/// Adds Camera, MeshRenderer, SkinnedMeshRenderer, Model, Light, ParticleSystem and SceneAtmosphere.
void RegisterRenderComponents(ComponentRegistry& registry);
/// Lets content name meshes ("models/props/crate.glb#Crate"), models ("models/props/crate.glb"),
/// materials ("materials/timber.json") and textures ("textures/timber.png") by path; each is read once
/// and shared.
void RegisterRenderAssets();
