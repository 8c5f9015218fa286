/*
 * Serves assets from one process-wide registry: a request is looked up by type and path, and on a
 * miss goes to the loader registered for that type, whose result is stored with a new id. A loader
 * must therefore be registered before the first load of its type.
 */
#include "engine/scene/assets.h"

#include <map>
#include <unordered_map>

namespace Assets {
namespace {
struct Cached {
    std::shared_ptr<void> asset;
    uint64_t id;
};
struct Registry {
    std::unordered_map<std::type_index, Loader> loaders;
    std::map<std::pair<std::type_index, std::string>, Cached> cache;
    uint64_t nextId = 0;
};
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

void RegisterLoader(std::type_index type, Loader loader) { TheRegistry().loaders[type] = std::move(loader); }

std::shared_ptr<void> LoadUntyped(std::type_index type, const std::string& path, std::string& error, uint64_t& id) {
    Registry& registry = TheRegistry();
    const auto key = std::make_pair(type, path);
    if (const auto it = registry.cache.find(key); it != registry.cache.end()) {
        id = it->second.id;
        return it->second.asset;
    }
    const auto loader = registry.loaders.find(type);
    if (loader == registry.loaders.end()) {
        error = "no loader for assets of this kind: '" + path + "'";
        return nullptr;
    }
    std::string why;
    std::shared_ptr<void> asset = loader->second(path, why);
    // A failure is not cached, so a later request for the same path runs the loader again.
    if (!asset) {
        error = "cannot load '" + path + "'" + (why.empty() ? "" : ": " + why);
        return nullptr;
    }
    id = ++registry.nextId;
    registry.cache.emplace(key, Cached{asset, id});
    return asset;
}

// Loaders and the id counter stay, so an asset loaded again gets a new id.
void Clear() { TheRegistry().cache.clear(); }
}  // namespace Assets
