// Collision meshes for the physics area, read from the meshes of models.
#pragma once

/// Lets content name a mesh of a model ("file.glb#Name") as a MeshCollider's triangles: every
/// sub-mesh's triangles over the mesh's points.
void RegisterCollisionMeshLoader();
