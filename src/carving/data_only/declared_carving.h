// The carving features declared without behaviour: severing and shattering loose pieces, job-based
// stamping and snapshot coding, an older hull, groove packing and the shell-map baker. Only their
// constants and the one component content may name are kept.
#pragma once

#include "engine/scene/component.h"

#include <cstdint>

class ComponentRegistry;

/// Would destroy a mesh made at run time together with its object.
class SelfDestructMesh : public Component {
public:
    AUTHORED(SelfDestructMesh)
};

/// The hull over pooled mesh data that the collider hull replaced.
namespace ConvexHull {
inline constexpr float Eps = 1e-7f;
}

/// A groove direction packed into a 16-bit word.
namespace GroovePack {
inline constexpr uint16_t None = 0;
}

/// The baker of shell maps into the shell-map library.
namespace PotatoShellUVBaker {
inline constexpr int32_t Size = 512;  ///< Pixels a side.
inline constexpr int32_t BakeVersion = 1;
}  // namespace PotatoShellUVBaker

void RegisterDeclaredCarving(ComponentRegistry& registry);
