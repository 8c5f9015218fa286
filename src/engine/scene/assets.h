// Assets: loaded once by path, shared, and kept with their ids for the life of the program.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

/// A shared handle to a loaded asset, remembering the path it came from.
template <typename T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::shared_ptr<T> asset, std::string path, uint64_t id)
        : _asset(std::move(asset)), _path(std::move(path)), _id(id) {}

    T* Get() const { return _asset.get(); }
    T* operator->() const { return _asset.get(); }
    T& operator*() const { return *_asset; }
    explicit operator bool() const { return _asset != nullptr; }
    const std::shared_ptr<T>& Shared() const { return _asset; }
    const std::string& Path() const { return _path; }
    uint64_t Id() const { return _id; }
    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a._asset == b._asset; }

private:
    std::shared_ptr<T> _asset;
    std::string _path;
    uint64_t _id = 0;
};

namespace Assets {
/// Makes an asset from a path under the content folders, or returns null and says why.
using Loader = std::function<std::shared_ptr<void>(const std::string& path, std::string& error)>;

void RegisterLoader(std::type_index type, Loader loader);
/// The cached asset of this type and path, loading it on first use.
std::shared_ptr<void> LoadUntyped(std::type_index type, const std::string& path, std::string& error, uint64_t& id);
/// Forgets every loaded asset: for tests that start the game afresh.
void Clear();

template <typename T>
void RegisterLoader(std::function<std::shared_ptr<T>(const std::string& path, std::string& error)> loader) {
    RegisterLoader(std::type_index(typeid(T)),
                   [loader = std::move(loader)](const std::string& path, std::string& error) -> std::shared_ptr<void> {
                       return loader(path, error);
                   });
}

/// Loads an asset; an empty handle and an error naming the path when it cannot be had.
template <typename T>
AssetRef<T> Load(const std::string& path, std::string& error) {
    uint64_t id = 0;
    auto asset = std::static_pointer_cast<T>(LoadUntyped(std::type_index(typeid(T)), path, error, id));
    return asset ? AssetRef<T>(std::move(asset), path, id) : AssetRef<T>();
}
}  // namespace Assets
