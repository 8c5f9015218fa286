// The guidance and skill components that carry authored data only, and their assets.
#pragma once

class ComponentRegistry;

void RegisterDeclaredGuidance(ComponentRegistry& registry);
