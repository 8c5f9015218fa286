// The player's declared components: registered so that content naming them loads; they do nothing.
#pragma once

class ComponentRegistry;

void RegisterDeclaredPlayer(ComponentRegistry& registry);
