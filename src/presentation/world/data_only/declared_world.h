// The camp's doors, machines, games, cleaning duty and guards that carry authored data only.
#pragma once

class ComponentRegistry;

void RegisterDeclaredWorld(ComponentRegistry& registry);
