// The camp's companion, weather, water, scenery and rendering helpers that carry authored data only.
#pragma once

class ComponentRegistry;

void RegisterDeclaredScenery(ComponentRegistry& registry);
