// The settings screens' pieces that carry authored data only.
#pragma once

class ComponentRegistry;

void RegisterDeclaredSettings(ComponentRegistry& registry);
