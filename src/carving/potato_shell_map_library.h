// Baked shell maps: for a potato mesh and the skin texture it was made from, the skin as seen from the
// mesh's centre, so that a carved potato keeps the very skin of its model.
#pragma once

#include "engine/core/math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Texture;

class PotatoShellMapLibrary {
public:
    /// The resource the library is read from (a JSON file under the asset roots).
    static constexpr std::string_view ResourcePath = "PotatoShellMaps";

    struct Entry {
        std::string mesh;   ///< Asset path of the potato model.
        std::string atlas;  ///< Asset path of the skin albedo the map was made from.
        std::shared_ptr<Texture> map;
        Vec3 center{0.0f};       ///< Mesh-local metres; the map's directions start here.
        std::string sourceHash;  ///< What the map was made from, to tell a stale map.
    };

    /// The library of the build, read once; null when there is none. A library that cannot be read is
    /// logged once and counts as none; an entry whose map cannot be loaded has no map.
    static const PotatoShellMapLibrary* Shared();
    /// Reads a library from its JSON text; map paths are loaded as colour textures. Throws
    /// std::invalid_argument for text that is not a library.
    static PotatoShellMapLibrary Parse(const std::string& text);

    const std::vector<Entry>& Entries() const { return _entries; }
    /// The first entry for the mesh (an asset path; a "#part" after the file is ignored) and the atlas
    /// (a texture's name, which is its path) that has a map.
    const Entry* TryGet(std::string_view mesh, std::string_view atlas) const;
    /// Replaces the entry of the same mesh and atlas, else adds it.
    void Set(Entry entry);
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};
