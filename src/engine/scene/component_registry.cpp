#include "engine/scene/component_registry.h"

#include "engine/core/log.h"

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

ComponentType& ComponentRegistry::Insert(ComponentType type) {
    const std::string name = type.name;
    auto [it, added] = _types.insert_or_assign(name, std::move(type));
    return it->second;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto it = _types.find(name);
    return it == _types.end() ? nullptr : &it->second;
}
