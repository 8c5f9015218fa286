// Diagnostics and tooling components that carry authored data only.
#pragma once

class ComponentRegistry;

void RegisterDeclaredDiagnostics(ComponentRegistry& registry);
