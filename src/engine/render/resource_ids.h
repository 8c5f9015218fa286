// Ids of drawing resources (meshes, textures, shaders), unique for the program's life, and the list
// of ids whose resources are gone, which the renderer drains to free what the device made for them.
#pragma once

#include <cstdint>
#include <vector>

namespace ResourceIds {
uint64_t Next();
void NoteReleased(uint64_t id);
/// The ids released since the last call.
std::vector<uint64_t> TakeReleased();
}  // namespace ResourceIds
