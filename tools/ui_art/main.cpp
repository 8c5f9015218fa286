// Paints the interface's sprites in the camp's paperwork style (cream paper, dark ink, one red accent,
// stencilled headings) into the generated folder, each PNG with its nine-slice settings beside it:
//   marvolk_ui_art GENERATED_DIR
// Sprites are painted at twice the reference density (200 pixels per unit), so that they stay crisp on
// large screens; the phone's menu plate keeps the 100 pixels per unit and 29-pixel border it is cut for.
#include "pixmap.h"
#include "upgrade_icons.h"

#include "engine/render/screenshot.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {
using namespace UiArt;

struct SpriteArt {
    const char* path;           ///< Content path without the extension.
    IVec2 size;                 ///< Pixels.
    std::array<int, 4> border;  ///< Left, bottom, right, top, in pixels.
    float pixelsPerUnit;
    std::function<void(Pixmap&)> paint;
};

void Sheet(Pixmap& art) {
    art.PaintPaper(Paper, 0, 11);
    art.PaintFrame(6, 4, Ink, 0.18f, 12);
    art.PaintFrame(16, 1, {Ink.r, Ink.g, Ink.b, 0.55f}, 0.3f, 13);
}

void Fibre(Pixmap& art) {
    art.Fill({0, 0, 0, 0});
    for (int y = 0; y < art.Height(); ++y)
        for (int x = 0; x < art.Width(); ++x) {
            const float tone = ValueNoise(float(x), float(y), 64, 21) - 0.5f;
            art.Blend(x, y, tone < 0 ? Color{0.45f, 0.36f, 0.25f, 1} : Color{1, 1, 0.95f, 1}, std::abs(tone) * 0.06f);
            if (Hash(x, y, 22) < 0.06f) art.Blend(x, y, {0.4f, 0.32f, 0.22f, 1}, 0.1f);
        }
    art.PaintFibres(700, 0.8f, 23);
}

/// A card a shade lighter towards its top edge. It changes only from row to row, so that a sprite sliced
/// from it stretches along its length without streaks.
void PaintShadedCard(Pixmap& art, const Color& base) {
    for (int y = 0; y < art.Height(); ++y) {
        const float shade = 0.97f + 0.05f * float(y) / float(art.Height() - 1);
        for (int x = 0; x < art.Width(); ++x) art.Blend(x, y, {base.r * shade, base.g * shade, base.b * shade, 1}, 1);
    }
}

void Plate(Pixmap& art) {
    PaintShadedCard(art, Card);
    art.PaintFrame(2, 4, Ink, 0.12f, 32);
}

void SelectionFrame(Pixmap& art) {
    art.Fill({0, 0, 0, 0});
    art.PaintFrame(3, 6, Accent, 0.1f, 41);
    const float w = float(art.Width()), h = float(art.Height()), reach = 26, thick = 10;
    for (Vec2 corner : {Vec2(8, 8), Vec2(w - 8, 8), Vec2(w - 8, h - 8), Vec2(8, h - 8)}) {
        const Vec2 inward{corner.x < w / 2 ? 1.0f : -1.0f, corner.y < h / 2 ? 1.0f : -1.0f};
        art.PaintStroke(corner, corner + Vec2(inward.x * reach, 0), thick, Accent, 0.05f, 42);
        art.PaintStroke(corner, corner + Vec2(0, inward.y * reach), thick, Accent, 0.05f, 43);
    }
}

void Stencil(Pixmap& art) {
    art.Fill({0, 0, 0, 0});
    art.PaintSprayedBox(14, 12, art.Width() - 15, art.Height() - 13, 10, Ink, 51);
}

void Rule(Pixmap& art) {
    art.Fill({0, 0, 0, 0});
    art.PaintStroke({4, 5}, {float(art.Width()) - 4, 5}, 5, Accent, 0.15f, 61);
}

void Hairline(Pixmap& art) {
    art.Fill({0, 0, 0, 0});
    for (int x = 0; x < art.Width(); ++x)
        if ((x / 3) % 2 == 0) art.Blend(x, 2, Ink, 0.6f);
}

void Track(Pixmap& art) {
    PaintShadedCard(art, {0.80f, 0.74f, 0.62f, 1});
    art.PaintFrame(0, 3, Ink, 0.1f, 72);
}

void Fill(Pixmap& art) {
    art.Fill({0, 0, 0, 0});
    art.PaintSprayedBox(4, 4, art.Width() - 5, art.Height() - 5, 2, Accent, 81);
}

void Handle(Pixmap& art) {
    art.Fill({0, 0, 0, 0});
    art.PaintSprayedBox(4, 2, art.Width() - 5, art.Height() - 3, 1, Ink, 91);
    art.PaintStroke({float(art.Width()) / 2, 14}, {float(art.Width()) / 2, float(art.Height()) - 14}, 4, Paper, 0, 92);
}

/// A ruled box on the form: an even wash of card over the sheet, so that stretching it along a row streaks
/// nothing, and the sheet's own fibre shows through.
void Box(Pixmap& art) {
    art.Fill({Card.r, Card.g, Card.b, 0.5f});
    art.PaintFrame(0, 4, Ink, 0.1f, 102);
}

void Check(Pixmap& art) {
    art.Fill({0, 0, 0, 0});
    art.PaintStroke({12, 26}, {22, 13}, 8, Ink, 0.08f, 111);
    art.PaintStroke({22, 13}, {38, 38}, 8, Ink, 0.08f, 112);
}

void Tab(Pixmap& art) {
    PaintShadedCard(art, Card);
    art.PaintFrame(0, 4, Ink, 0.12f, 122, 0b1101);
    art.ClipRounded(0, 6);
}

/// White, so that the crosshair tints it, in a dark rim that keeps it seen against the snow.
void Dot(Pixmap& art) {
    art.Fill({0, 0, 0, 0});
    const Vec2 centre = Vec2(art.Width(), art.Height()) * 0.5f;
    art.PaintStroke(centre, centre, float(art.Width()) - 2, {0.08f, 0.07f, 0.06f, 0.7f}, 0, 141);
    art.PaintStroke(centre, centre, float(art.Width()) - 10, {1, 1, 1, 1}, 0, 142);
}

void Ring(Pixmap& art) {
    art.Fill({0, 0, 0, 0});
    const Vec2 centre = Vec2(art.Width(), art.Height()) * 0.5f;
    const float outer = centre.x - 2, inner = outer - 9;
    for (int y = 0; y < art.Height(); ++y)
        for (int x = 0; x < art.Width(); ++x) {
            const float distance = glm::length(Vec2(float(x) + 0.5f, float(y) + 0.5f) - centre);
            const float cover = Math::Clamp01(outer - distance + 0.5f) * Math::Clamp01(distance - inner + 0.5f);
            art.Blend(x, y, {1, 1, 1, 1}, cover);
        }
}

void MenuPlate(Pixmap& art) {
    art.PaintPaper({0.23f, 0.18f, 0.14f, 1}, 0, 131);
    art.PaintFrame(8, 1, {Paper.r, Paper.g, Paper.b, 0.45f}, 0.25f, 132);
    art.ClipRounded(0, 10);
}

/// The loading cover's potato: a lumpy tuber lit from the upper left, with speckled skin and a few eyes.
void PotatoCover(Pixmap& art) {
    art.Fill({0, 0, 0, 0});
    const Vec2 centre = Vec2(art.Width(), art.Height()) * 0.5f;
    const Vec2 radii{126, 104};
    const Vec2 eyes[] = {{-52, 30}, {38, 46}, {70, -18}, {-20, -48}, {6, 8}};
    for (int y = 0; y < art.Height(); ++y)
        for (int x = 0; x < art.Width(); ++x) {
            const Vec2 p = (Vec2(float(x) + 0.5f, float(y) + 0.5f) - centre) / radii;
            const float lumps = 0.07f * (ValueNoise(float(x), float(y), 70, 151) - 0.5f);
            const float edge = 1 + lumps - glm::length(p);
            if (edge <= 0) continue;
            const float depth = std::sqrt(Math::Clamp01(edge * 2.2f));
            const float light = Math::Clamp01(
                0.55f + 0.45f * glm::dot(glm::normalize(Vec3(p, depth)), glm::normalize(Vec3(-0.5f, 0.55f, 0.7f))));
            Color skin{0.55f * light + 0.05f, 0.40f * light + 0.03f, 0.22f * light + 0.02f, 1};
            if (Hash(x, y, 152) < 0.05f) skin = {skin.r * 0.7f, skin.g * 0.68f, skin.b * 0.6f, 1};
            art.Blend(x, y, skin, Math::Clamp01(edge * 60));
        }
    for (Vec2 eye : eyes) {
        const Vec2 at = centre + eye;
        art.PaintStroke(at, at + Vec2(7, 2), 7, {0.22f, 0.14f, 0.08f, 1}, 0.3f, 153);
    }
}

const SpriteArt Sprites[] = {
    {"ui/sheet", {192, 192}, {40, 40, 40, 40}, 200, Sheet},
    {"ui/fibre", {512, 512}, {0, 0, 0, 0}, 200, Fibre},
    {"ui/plate", {96, 96}, {20, 20, 20, 20}, 200, Plate},
    {"ui/selection", {96, 96}, {36, 36, 36, 36}, 200, SelectionFrame},
    {"ui/stencil", {128, 72}, {30, 28, 30, 28}, 200, Stencil},
    {"ui/rule", {64, 10}, {8, 0, 8, 0}, 200, Rule},
    {"ui/hairline", {48, 5}, {0, 0, 0, 0}, 200, Hairline},
    {"ui/track", {64, 24}, {10, 10, 10, 10}, 200, Track},
    {"ui/fill", {64, 24}, {10, 10, 10, 10}, 200, Fill},
    {"ui/handle", {36, 60}, {0, 0, 0, 0}, 200, Handle},
    {"ui/box", {48, 48}, {12, 12, 12, 12}, 200, Box},
    {"ui/check", {48, 48}, {0, 0, 0, 0}, 200, Check},
    {"ui/tab", {96, 64}, {20, 6, 20, 20}, 200, Tab},
    {"ui/dot", {24, 24}, {0, 0, 0, 0}, 200, Dot},
    {"ui/ring", {96, 96}, {0, 0, 0, 0}, 200, Ring},
    {"P27Touch/MenuPlate", {96, 96}, {29, 29, 29, 29}, 100, MenuPlate},
    {"P28/PotatoCover", {290, 288}, {0, 0, 0, 0}, 100, PotatoCover},
    {"ui/upgrades/KnifeRusty", {192, 192}, {0, 0, 0, 0}, 200, UpgradeIcons::Knife},
    {"ui/upgrades/CarryCapacity", {192, 192}, {0, 0, 0, 0}, 200, UpgradeIcons::Carrying},
    {"ui/upgrades/ToolBucket", {192, 192}, {0, 0, 0, 0}, 200, UpgradeIcons::Bucket},
    {"ui/upgrades/PeelThreshold", {192, 192}, {0, 0, 0, 0}, 200, UpgradeIcons::CleanThreshold},
    {"ui/upgrades/WaterChannelSpeed", {192, 192}, {0, 0, 0, 0}, 200, UpgradeIcons::ChannelFlow},
};

bool Write(const std::filesystem::path& folder, const SpriteArt& sprite) {
    Pixmap art(sprite.size.x, sprite.size.y);
    sprite.paint(art);
    const std::filesystem::path png = folder / (std::string(sprite.path) + ".png");
    std::filesystem::create_directories(png.parent_path());
    if (!Screenshot::WritePng(png.string(), {sprite.size, art.Bytes()})) return false;
    const nlohmann::json settings{{"border", sprite.border}, {"pixelsPerUnit", sprite.pixelsPerUnit}};
    std::ofstream json(folder / (std::string(sprite.path) + ".json"));
    json << settings.dump(2) << "\n";
    return bool(json);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: marvolk_ui_art GENERATED_DIR\n");
        return 2;
    }
    for (const SpriteArt& sprite : Sprites) {
        if (!Write(argv[1], sprite)) {
            std::fprintf(stderr, "marvolk_ui_art: cannot write %s\n", sprite.path);
            return 1;
        }
    }
    return 0;
}
