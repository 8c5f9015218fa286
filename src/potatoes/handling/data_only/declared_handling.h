// The handling and delivery machines that carry authored data only.
#pragma once

class ComponentRegistry;

void RegisterDeclaredHandling(ComponentRegistry& registry);
