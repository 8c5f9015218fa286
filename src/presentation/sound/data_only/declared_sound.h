// The declared sound family: components and assets that carry authored data and play nothing.
#pragma once

class ComponentRegistry;

void RegisterDeclaredSound(ComponentRegistry& registry);
