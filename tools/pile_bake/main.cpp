// Bakes the great pile and the pile's cheaper meshes.
//   marvolk_pile_bake pile CONTENT_DIR      settles the pile over the mound into CONTENT_DIR/pile/ (by hand;
//                                           the result is committed, because saves refer to its records)
//   marvolk_pile_bake meshes CONTENT_DIR GENERATED_DIR
//                                           writes the near, far and impostor meshes of the pile (each build)
#include "pile_meshes.h"
#include "pile_settler.h"

#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "potatoes/pile/potato_pile_data.h"

#include <filesystem>

namespace {
constexpr int VariantCount = 4;
/// Triangles of the pile's mesh tiers: near (within the far distance) and far.
constexpr size_t NearTriangles = 48, FarTriangles = 20;

int Pile(const std::filesystem::path& content) {
    const SettleOptions options;
    const std::vector<SettledPotato> settled = PileSettler(options).Settle();
    std::vector<PileInstance> potatoes;
    for (const SettledPotato& potato : settled) potatoes.push_back({potato.position, potato.rotation, potato.scale});
    Result<PotatoPileData> data = PotatoPileData::Encode(potatoes, options.scaleRange, false);
    if (!data.Ok()) return Log::Error("{}", data.Error()), 1;
    std::filesystem::create_directories(content / "pile");
    const Status written =
        data.Value().Write(FileSystem::Disk(), content / "pile" / "great_pile.json", "great_pile.bin");
    if (!written) return Log::Error("{}", written.Error()), 1;
    Log::Info("baked {} potatoes; box centre ({}, {}, {}), extents ({}, {}, {})", data.Value().Count(),
              data.Value().Center().x, data.Value().Center().y, data.Value().Center().z, data.Value().Extents().x,
              data.Value().Extents().y, data.Value().Extents().z);
    return 0;
}

int Meshes(const std::filesystem::path& content, const std::filesystem::path& generated) {
    const std::filesystem::path folder = generated / "models" / "potatoes";
    std::filesystem::create_directories(folder);
    for (int v = 0; v < VariantCount; ++v) {
        const std::string name = "potato_" + std::to_string(v);
        std::string error;
        const std::optional<GltfMesh> mesh =
            ReadGltfMesh((content / "models" / "potatoes" / (name + ".glb")).string(), &error);
        if (!mesh) return Log::Error("{}", error), 1;
        const bool ok =
            PileMeshes::Write((folder / (name + "_pile_near.glb")).string(),
                              PileMeshes::Simplified(*mesh, NearTriangles)) &&
            PileMeshes::Write((folder / (name + "_pile_far.glb")).string(),
                              PileMeshes::Simplified(*mesh, FarTriangles)) &&
            (v != 0 || PileMeshes::Write((folder / "potato_pile_impostor.glb").string(), PileMeshes::Impostor()));
        if (!ok) return Log::Error("cannot write the pile meshes of {} into {}", name, folder.string()), 1;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "pile" && argc == 3) return Pile(argv[2]);
    if (command == "meshes" && argc == 4) return Meshes(argv[2], argv[3]);
    Log::Error("usage: marvolk_pile_bake pile CONTENT_DIR | meshes CONTENT_DIR GENERATED_DIR");
    return 2;
}
