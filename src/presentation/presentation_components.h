// The display's components, for content to name.
#pragma once

class ComponentRegistry;

void RegisterPresentationComponents(ComponentRegistry& registry);
