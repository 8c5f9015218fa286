// The menus' pieces that carry authored data only, and the popup content asset.
#pragma once

class ComponentRegistry;

void RegisterDeclaredMenus(ComponentRegistry& registry);
