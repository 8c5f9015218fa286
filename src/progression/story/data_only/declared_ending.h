// Cinematics and the end of a shift: components that carry authored data only.
#pragma once

class ComponentRegistry;

void RegisterDeclaredEnding(ComponentRegistry& registry);
