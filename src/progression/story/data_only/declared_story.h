// The story's events and choices, which carry authored data only, and their assets.
#pragma once

class ComponentRegistry;

void RegisterDeclaredStory(ComponentRegistry& registry);
