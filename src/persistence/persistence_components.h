// The components of saving and settings that content may name.
#pragma once

class ComponentRegistry;

void RegisterPersistenceComponents(ComponentRegistry& registry);
