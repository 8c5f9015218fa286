// The pile's neighbours that carry authored data only.
#pragma once

class ComponentRegistry;

void RegisterDeclaredPile(ComponentRegistry& registry);
