// The engine's user-interface components, for content to name.
#pragma once

class ComponentRegistry;

void RegisterEngineUiComponents(ComponentRegistry& registry);
