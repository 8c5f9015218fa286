// What the potatoes area lets content name: its components and its assets.
#pragma once

class ComponentRegistry;

void RegisterPotatoesComponents(ComponentRegistry& registry);
/// Lets content name a baked pile by path ("pile/great_pile.json").
void RegisterPotatoesAssets();
