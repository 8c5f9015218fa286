// Writes built meshes as one binary glTF model: a node and a mesh for each, a primitive for each
// material used, with the camp's materials and their textures beside the file.
#pragma once

#include "mesh_builder.h"

#include <string>
#include <vector>

/// How one material of the table looks.
struct PaintLook {
    const char* name;
    const char* texture;  ///< File under the models' textures folder, or null.
    Vec3 color;           ///< sRGB factor on the texture.
    float roughness;
    Vec3 emission;  ///< sRGB.
};

const PaintLook& LookOf(Paint paint);

/// Writes `meshes` into `path`. glTF is right-handed with front faces wound anticlockwise: z is mirrored
/// and each winding reversed, the inverse of what the game's reader does. Vertex colours go out linear.
bool WriteModel(const std::string& path, const std::vector<const MeshBuilder*>& meshes);
