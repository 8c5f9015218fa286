// The peeling components that carry authored data only, registered so that content naming them loads.
#pragma once

class ComponentRegistry;

void RegisterDeclaredPeeling(ComponentRegistry& registry);
