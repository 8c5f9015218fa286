// The components of the game frame that content may name.
#pragma once

class ComponentRegistry;

void RegisterFrameComponents(ComponentRegistry& registry);
