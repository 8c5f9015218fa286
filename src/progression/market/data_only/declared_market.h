// The authored upgrade shop's components, which carry data only.
#pragma once

class ComponentRegistry;

void RegisterDeclaredMarket(ComponentRegistry& registry);
