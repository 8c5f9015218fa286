// Every component type that content may name, area by area.
#pragma once

class ComponentRegistry;

void RegisterAllComponents(ComponentRegistry& registry);
