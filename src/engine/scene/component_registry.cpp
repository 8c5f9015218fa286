/*
 * Holds one table of component types by name, filled through Insert and read by Find, which gives
 * null for an unknown name.
 */
#include "engine/scene/component_registry.h"

#include "engine/core/log.h"

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

ComponentType& ComponentRegistry::Insert(std::string_view name, std::unique_ptr<Component> (*create)(),
                                         bool (*readFields)(Component&, const ContentValue&, LoadContext&),
                                         const FieldTable& fields) {
    ComponentType type;
    type.name = std::string(name);
    type.create = create;
    type.readFields = readFields;
    type.fields = fields.Describe();
    // A repeated name replaces the entry along with its operations, yet its map node stays, so
    // references returned earlier remain valid.
    auto [it, added] = _types.insert_or_assign(type.name, std::move(type));
    return it->second;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto it = _types.find(name);
    return it == _types.end() ? nullptr : &it->second;
}
