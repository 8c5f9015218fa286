// The potato family's components that carry authored data only, and the rot asset.
#pragma once

class ComponentRegistry;

void RegisterDeclaredPotato(ComponentRegistry& registry);
