// Generates the camp's models and textures into the build folder:
//   marvolk_camp_art GENERATED_DIR
// writes GENERATED_DIR/models/camp/{office,hall,booth,yard,knives,bucket}.glb and their textures/ beside them. Each
// place is a drawn shell with its light baked in (the rooms' inside and outside apart), a collision mesh,
// and the pieces that the scene places.
#include "bucket.h"
#include "camp_layout.h"
#include "knives.h"
#include "model_writer.h"
#include "notice_sheets.h"
#include "props.h"
#include "terminal.h"
#include "textures.h"

#include "engine/core/log.h"

#include <filesystem>
#include <functional>

namespace {
constexpr int TextureSize = 256;

bool Textures(const std::filesystem::path& folder) {
    using namespace CampTextures;
    const std::pair<const char*, std::function<Image(int)>> textures[] = {
        {"timber.png", Timber},         {"boards.png", Boards},   {"concrete.png", Concrete},   {"snow.png", Snow},
        {"enamel.png", Enamel},         {"iron.png", Iron},       {"sackcloth.png", Sackcloth}, {"bark.png", Bark},
        {"needles.png", Needles},       {"paper.png", Paper},     {"plaster.png", Plaster},     {"heap.png", Heap},
        {"galvanised.png", Galvanised}, {"painted.png", Painted}, {"shutter.png", Shutter}};
    for (const auto& [file, paint] : textures)
        if (!paint(TextureSize).WritePng((folder / file).string())) return false;
    Image notices(NoticeSheets::Size);
    if (!NoticeSheets::Paint(notices)) {
        Log::Error("marvolk_camp_art: the notices need the game's fonts");
        return false;
    }
    Image screen(Terminal::ScreenSize);
    if (!notices.WritePng((folder / "notices.png").string()) || !Terminal::PaintScreen(screen)) return false;
    return screen.WritePng((folder / "screen.png").string());
}

/// The pieces that the scene places and moves, each baked alone in the warm light of indoors.
std::vector<MeshBuilder> Pieces() {
    std::vector<MeshBuilder> pieces;
    for (uint32_t seed : {1u, 2u}) Props::Sack(pieces.emplace_back(seed == 1 ? "SackA" : "SackB"), seed);
    Props::ShutterPanel(pieces.emplace_back("ShutterPanel"), {2.0f, 2.4f});
    Props::Clipboard(pieces.emplace_back("Clipboard"));
    Props::RawBox(pieces.emplace_back("RawBox"));
    Knives::Rusty(pieces.emplace_back("KnifeRusty"));
    Knives::Paring(pieces.emplace_back("KnifeParing"));
    Knives::Peeler(pieces.emplace_back("Peeler"));
    Bucket::Pail(pieces.emplace_back("Bucket"));
    BakeSettings alone;
    alone.air = {1.0f, 0.94f, 0.86f};
    alone.unlit = 0.9f;
    alone.reach = 0.3f;
    for (MeshBuilder& piece : pieces) BakeLight({&piece}, Occluders({&piece}), alone);
    return pieces;
}

bool Generate(const std::filesystem::path& generated) {
    const std::filesystem::path models = generated / "models" / "camp";
    std::filesystem::create_directories(models / "textures");
    if (!Textures(models / "textures")) return false;
    Place office("Office"), hall("Hall"), booth("Booth"), yard("Yard");
    CampLayout::Office(office), CampLayout::Hall(hall), CampLayout::Booth(booth), CampLayout::Yard(yard);
    MeshBuilder ground("YardGround"), mound("Mound");
    CampLayout::YardGround(ground), CampLayout::Mound(mound);
    const Occluders all({&office.shell, &office.outside, &hall.shell, &hall.outside, &booth.shell, &booth.outside,
                         &yard.shell, &ground, &mound});
    // A building's outer walls and roof stand in the yard's cold air and floodlight, not in its lamps'.
    for (Place* place : {&office, &hall, &booth})
        BakeLight({&place->shell, &place->water, &place->stillWater}, all, place->bake);
    BakeLight({&yard.shell, &yard.water, &ground, &mound, &office.outside, &hall.outside, &booth.outside}, all,
              yard.bake);
    // The yard's fence, forest and tower ring the whole camp: drawn square by square, a view draws only
    // the squares it sees, through the office window as from the yard.
    yard.shell.SetCullSquare(16);
    const std::vector<MeshBuilder> pieces = Pieces();
    const auto piece = [&](const char* name) -> const MeshBuilder* {
        for (const MeshBuilder& p : pieces)
            if (p.Name() == name) return &p;
        return nullptr;
    };
    const std::pair<const char*, std::vector<const MeshBuilder*>> files[] = {
        {"office.glb", {&office.shell, &office.outside, &office.collision, piece("Clipboard")}},
        {"hall.glb",
         {&hall.shell, &hall.outside, &hall.collision, &hall.water, &hall.stillWater, piece("SackA"), piece("SackB"),
          piece("RawBox"), piece("ShutterPanel")}},
        {"booth.glb", {&booth.shell, &booth.outside, &booth.collision}},
        {"knives.glb", {piece("KnifeRusty"), piece("KnifeParing"), piece("Peeler")}},
        {"bucket.glb", {piece("Bucket")}},
        {"yard.glb", {&yard.shell, &yard.collision, &yard.water, &ground, &mound}}};
    for (const auto& [file, meshes] : files) {
        if (!WriteModel((models / file).string(), meshes)) return false;
        size_t triangles = 0;
        for (const MeshBuilder* mesh : meshes) triangles += mesh->TriangleCount();
        Log::Info("{}: {} meshes, {} triangles", file, meshes.size(), triangles);
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        Log::Error("usage: marvolk_camp_art GENERATED_DIR");
        return 2;
    }
    if (!Generate(argv[1])) {
        Log::Error("marvolk_camp_art: could not write the camp into {}", argv[1]);
        return 1;
    }
    return 0;
}
