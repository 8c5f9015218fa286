// Reads glTF 2.0 files (.glb or .gltf) into models in our space.
#pragma once

#include "engine/render/model_asset.h"

#include <filesystem>
#include <memory>
#include <string>

namespace GltfModelReader {
/// glTF is right-handed with +z towards the viewer and front faces wound anticlockwise; we are left-handed
/// with +z forward and front faces wound clockwise. Mirroring z carries one into the other: positions,
/// normals, tangents, morph offsets and node poses have z negated, and each triangle's winding is
/// reversed, so that the faces that were in front stay in front. Texture coordinates flip v, because
/// our textures keep their bottom row first. Base colours and vertex colours, linear in glTF, become the
/// sRGB that our materials and meshes hold. An AssetError names a missing or malformed file.
std::shared_ptr<ModelAsset> Read(const std::filesystem::path& file, const std::string& name);
}  // namespace GltfModelReader
