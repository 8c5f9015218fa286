// The components of the carving area that content may name.
#pragma once

class ComponentRegistry;

void RegisterCarvingComponents(ComponentRegistry& registry);
