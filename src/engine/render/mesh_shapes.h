// Simple shapes built in code: the quad of particles and screen sprites, and bevelled boxes.
#pragma once

#include "engine/render/mesh.h"

#include <memory>

namespace MeshShapes {
/// A 1 × 1 square in the xy plane facing -z (towards a camera looking along +z), uv 0 to 1.
std::shared_ptr<Mesh> Quad();
/// A box of `size` metres whose edges and corners are cut at `bevel` metres, flat shaded, so that its
/// edges catch the light; one sub-mesh, uv by face in metres.
std::shared_ptr<Mesh> BevelledBox(const Vec3& size, float bevel);
}  // namespace MeshShapes
