// The letter road's components, which carry authored data only, and the letter paper asset.
#pragma once

class ComponentRegistry;

void RegisterDeclaredLetters(ComponentRegistry& registry);
