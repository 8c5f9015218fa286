/*
 * Parses a JSON list of baked maps and finds entries by mesh file and atlas name. Shared runs
 * Parse once on the build's resource and remembers the outcome, success or not. Failures are
 * graded: a texture that will not load costs its entry the map, while a malformed entry makes
 * Parse throw, which Shared turns into a warning and null.
 */
#include "carving/potato_shell_map_library.h"

#include "engine/core/log.h"
#include "engine/render/asset_path.h"
#include "engine/render/texture.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace {

// Without a '#', find gives npos and the whole path is kept; "a.glb#body" becomes "a.glb". The
// view points into the caller's string.
std::string_view FileOf(std::string_view path) { return path.substr(0, path.find('#')); }

std::shared_ptr<Texture> LoadMap(const std::string& path) {
    try {
        return Texture::Load(path, true);
    } catch (const AssetError& error) {
        Log::Warning("Shell map not loaded: {}", error.what());
        return nullptr;
    }
}

PotatoShellMapLibrary::Entry ReadEntry(const nlohmann::json& item) {
    PotatoShellMapLibrary::Entry entry;
    entry.mesh = item.at("mesh").get<std::string>();
    entry.atlas = item.at("atlas").get<std::string>();
    const auto& center = item.at("center");
    if (!center.is_array() || center.size() != 3) throw std::invalid_argument("a centre is three numbers");
    entry.center = Vec3(center[0].get<float>(), center[1].get<float>(), center[2].get<float>());
    // This is the one optional key; a missing key read with at() throws and ends the parse.
    entry.sourceHash = item.value("sourceHash", std::string());
    entry.map = LoadMap(item.at("map").get<std::string>());
    return entry;
}

}  // namespace

PotatoShellMapLibrary PotatoShellMapLibrary::Parse(const std::string& text) {
    PotatoShellMapLibrary library;
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        for (const auto& item : json.at("entries")) library._entries.push_back(ReadEntry(item));
    } catch (const nlohmann::json::exception& error) {
        // The JSON library's errors become the promised type here; the one ReadEntry throws for a
        // bad centre already has it and passes through.
        throw std::invalid_argument(error.what());
    }
    return library;
}

const PotatoShellMapLibrary* PotatoShellMapLibrary::Shared() {
    // An empty optional is stored too, so a failed read is neither repeated nor logged again.
    static const std::optional<PotatoShellMapLibrary> shared = []() -> std::optional<PotatoShellMapLibrary> {
        try {
            const std::string name = std::string(ResourcePath) + ".json";
            return Parse(AssetPath::ReadText(AssetPath::Resolve(name, "resource"), "resource"));
        } catch (const AssetError&) {
            return std::nullopt;
        } catch (const std::invalid_argument& error) {
            Log::Warning("{} is not a shell map library: {}", ResourcePath, error.what());
            return std::nullopt;
        }
    }();
    return shared ? &*shared : nullptr;
}

const PotatoShellMapLibrary::Entry* PotatoShellMapLibrary::TryGet(std::string_view mesh, std::string_view atlas) const {
    // Entries without a map are passed over, so a later duplicate that has one can still be found.
    for (const Entry& entry : _entries)
        if (FileOf(entry.mesh) == FileOf(mesh) && entry.atlas == atlas && entry.map) return &entry;
    return nullptr;
}

void PotatoShellMapLibrary::Set(Entry entry) {
    for (Entry& existing : _entries) {
        // The match ignores whether either entry has a map, so an entry without one can replace an
        // entry with one.
        if (FileOf(existing.mesh) == FileOf(entry.mesh) && existing.atlas == entry.atlas) {
            existing = std::move(entry);
            return;
        }
    }
    _entries.push_back(std::move(entry));
}
