// The components and content assets of the potatoes area.
#pragma once

class ComponentRegistry;

void RegisterPotatoesComponents(ComponentRegistry& registry);
/// The loaders of the area's tuning files (price rules, upgrade ladders, knives) and of the baked pile.
void RegisterPotatoesAssets();
