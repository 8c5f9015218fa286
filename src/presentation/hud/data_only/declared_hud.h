// The display's pieces that carry authored data only.
#pragma once

class ComponentRegistry;

void RegisterDeclaredHud(ComponentRegistry& registry);
