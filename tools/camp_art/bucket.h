// The player's bucket: a painted steel pail with a rolled rim and a wire bail, standing on the origin with
// its opening up.
#pragma once

#include "mesh_builder.h"

namespace Bucket {
inline constexpr float Height = 0.26f;
inline constexpr float BottomRadius = 0.105f;
inline constexpr float TopRadius = 0.135f;

void Pail(MeshBuilder& mesh);
}  // namespace Bucket
