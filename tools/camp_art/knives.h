// The three knives of the peeling bench, held in the peel view. Each is built with the point of its edge
// at the origin, the blade reaching back from the potato towards the eye and the handle out to the right,
// as the knife is held when the view looks along +z.
#pragma once

#include "mesh_builder.h"

namespace Knives {
/// A short blade pitted with rust on a worn wooden handle.
void Rusty(MeshBuilder& mesh);
/// A clean, narrow paring blade on a dark riveted handle.
void Paring(MeshBuilder& mesh);
/// A Y-shaped peeler: a cross blade held between two prongs on a round handle.
void Peeler(MeshBuilder& mesh);
}  // namespace Knives
