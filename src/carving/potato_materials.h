// The skin and flesh materials of carved potatoes, derived from each potato's authored material and
// shared by every potato of a mesh (skin) or of a material (flesh), for the application's life.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class Material;
class PotatoShellMapLibrary;

namespace PotatoMaterials {

inline constexpr std::string_view ShaderName = "Korvane/PotatoTriplanar";

/// The materials of a carved potato's two sub-meshes: 0 skin, 1 flesh.
struct Pair {
    std::shared_ptr<Material> skin, flesh;
};

/// The skin for the mesh at `meshPath` and the flesh for `fleshOverride` or else `source`. A flesh
/// override on the potato shader is used as it is; on any other it only seeds a derived flesh. Throws
/// std::runtime_error "Potato triplanar shader is missing from this build." without the shader.
Pair For(const std::string& meshPath, const std::shared_ptr<Material>& source,
         const std::shared_ptr<Material>& fleshOverride, const PotatoShellMapLibrary* library);

/// The two base materials, made once from the first source seen; the flesh one has "_FleshBlend" 1.
const Pair& Base(const Material* source);
/// Forgets every material made, for tests that start afresh.
void Clear();

}  // namespace PotatoMaterials
