// Generates the potato models (committed under content/models/potatoes/) and their skin textures and
// shell maps (into the build folder).
//   marvolk_potato_models models CONTENT_DIR
//   marvolk_potato_models textures GENERATED_DIR
#include "potato_art.h"
#include "potato_shape.h"

#include "engine/core/log.h"
#include "shared/gltf_writing.h"

#include <tiny_gltf.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

// Both modes loop over this count, and the mesh paths in the library entries have to match the
// files that the models mode writes, so run both modes again after changing it.
constexpr int VariantCount = 4;
constexpr int SubdivisionLevels = 3;  // 1,280 triangles.
constexpr int TextureSize = 512;

// Narrowing the indices to 16 bits works while a mesh has at most 65,536 vertices. L subdivisions
// give 10 × 4^L + 2 of them: 642 at three levels and 40,962 at six, but 163,842 at seven, where
// indices would wrap and join the wrong points.
bool WriteModel(const std::string& path, const std::string& name, const PotatoGeometry& g) {
    return GltfWriting::WriteMesh(path, "marvolk_potato_models", name, g.positions, g.normals,
                                  std::vector<uint16_t>(g.indices.begin(), g.indices.end()));
}

bool Models(const std::filesystem::path& content) {
    const std::filesystem::path folder = content / "models" / "potatoes";
    std::filesystem::create_directories(folder);
    for (int v = 0; v < VariantCount; ++v) {
        const std::string name = "potato_" + std::to_string(v);
        if (!WriteModel((folder / (name + ".glb")).string(), name,
                        BuildPotato(PotatoShape::Variant(v), SubdivisionLevels)))
            return false;
    }
    return true;
}

// Rebuilds the shapes from their variant numbers instead of reading the models, so the two modes
// can run in either order. The first PNG that fails ends the run before the library is written;
// images already on disk stay there.
bool Textures(const std::filesystem::path& generated) {
    const std::filesystem::path folder = generated / "textures" / "potatoes";
    std::filesystem::create_directories(folder);
    const Image albedo = SkinAlbedo(TextureSize);
    if (!WritePng((folder / "potato_skin_albedo.png").string(), albedo) ||
        !WritePng((folder / "potato_skin_normal.png").string(), SkinNormal(TextureSize)))
        return false;
    nlohmann::json entries = nlohmann::json::array();
    for (int v = 0; v < VariantCount; ++v) {
        const std::string name = "potato_" + std::to_string(v);
        if (!WritePng((folder / (name + "_shell.png")).string(),
                      ShellMap(PotatoShape::Variant(v), albedo, TextureSize)))
            return false;
        // The list of pairs that start with a string becomes a JSON object, while the three zeros
        // stay an array. For variant 2 the last field reads "potato_models/2/512".
        entries.push_back({{"mesh", "models/potatoes/" + name + ".glb"},
                           {"atlas", "textures/potatoes/potato_skin_albedo.png"},
                           {"map", "textures/potatoes/" + name + "_shell.png"},
                           {"center", {0, 0, 0}},
                           {"sourceHash", "potato_models/" + std::to_string(v) + "/" + std::to_string(TextureSize)}});
    }
    std::ofstream library(generated / "PotatoShellMaps.json");
    library << nlohmann::json{{"entries", entries}}.dump(2) << "\n";
    // A failed open leaves the stream in a failed state and turns the write into a no-op, so this
    // one test covers both.
    return bool(library);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "models" && mode != "textures") {
        Log::Error("usage: marvolk_potato_models models CONTENT_DIR | textures GENERATED_DIR");
        return 2;
    }
    const bool written = mode == "models" ? Models(argv[2]) : Textures(argv[2]);
    if (!written) Log::Error("marvolk_potato_models: could not write the potato {}", mode);
    return written ? 0 : 1;
}
