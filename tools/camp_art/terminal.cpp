#include "terminal.h"

#include "ink_writer.h"

namespace Terminal {
namespace {
/// The screen's 0.48 × 0.32 m face takes the top of the image, as many pixels across as the image is wide.
constexpr Vec2 ScreenFace{0.48f, 0.32f};
constexpr float ScreenRows = ScreenSize * ScreenFace.y / ScreenFace.x;
constexpr Vec3 Phosphor{0.55f, 1.0f, 0.62f}, Dim{0.2f, 0.5f, 0.28f}, Black{0.02f, 0.05f, 0.035f};

/// Dark glass that glows brighter towards its middle, with the faint lines of its raster.
void Glass(Image& image) {
    for (int y = 0; y < static_cast<int>(ScreenRows); ++y)
        for (int x = 0; x < ScreenSize; ++x) {
            const Vec2 p(static_cast<float>(x) / ScreenSize - 0.5f, static_cast<float>(y) / ScreenRows - 0.5f);
            const float glow = 1 - Math::SmoothStep(glm::length(p * Vec2(1.3f, 1.6f)));
            const float raster = y % 4 == 0 ? 0.8f : 1.0f;
            image.Set(x, y, (Black + Vec3(0.03f, 0.09f, 0.05f) * glow) * raster);
        }
}

/// Text with a soft halo of its own light around it.
void Glowing(InkWriter& ink, const std::string& text, Vec2 at, int pixels, const Vec3& colour) {
    for (const Vec2& spread : {Vec2(-2, 0), Vec2(2, 0), Vec2(0, -2), Vec2(0, 2)})
        ink.Write(text, at + spread, pixels, false, colour * 0.6f, 0.25f);
    ink.Write(text, at, pixels, false, colour);
}
}  // namespace

bool PaintScreen(Image& image) {
    if (!InkWriter::Ready()) return false;
    Glass(image);
    InkWriter ink(image);
    Glowing(ink, "REQUISITIONS  物资申领", {28, 48}, 30, Phosphor);
    ink.Line({28, 64}, {ScreenSize - 28.0f, 64}, 2, Dim);
    const std::pair<const char*, const char*> items[] = {
        {"1  Paring knife", "削皮刀"}, {"2  Carrying allowance", "搬运定额"}, {"3  Bucket", "铁桶"}};
    float y = 106;
    for (const auto& [english, chinese] : items) {
        Glowing(ink, english, {34, y}, 24, Phosphor);
        Glowing(ink, chinese, {340, y}, 24, Phosphor);
        y += 40;
    }
    ink.Line({28, y - 18}, {ScreenSize - 28.0f, y - 18}, 2, Dim);
    Glowing(ink, "Issued against work done.", {34, y + 18}, 20, Dim * 1.6f);
    Glowing(ink, "按劳配发。", {34, y + 48}, 20, Dim * 1.6f);
    Glowing(ink, "> _", {34, y + 88}, 26, Phosphor);
    return true;
}

void Build(Place& place, float counterTop) {
    MeshBuilder& m = place.shell;
    const float base = counterTop, front = 0.225f;
    // The casing: its paint dulled with handling, bare iron where hands and elbows wore through at its
    // front edges, a visor over the screen against the lamp and vents along its sides.
    m.SetTint(Vec3(0.82f));
    place.Solid(Paint::PaintedSteel, {0, base + 0.35f, 0.05f}, {0.7f, 0.7f, 0.35f}, 0.04f, 0.3f);
    m.SetTint(Vec3(1));
    m.Box(Paint::Iron, {0, base + 0.015f, 0.05f}, {0.74f, 0.03f, 0.39f}, 0.01f);
    for (const float side : {-1.0f, 1.0f}) {
        m.Box(Paint::Iron, {side * 0.34f, base + 0.35f, front - 0.005f}, {0.03f, 0.64f, 0.02f}, 0.008f);
        for (int vent = 0; vent < 4; ++vent)
            m.Box(Paint::TimberDark, {side * 0.351f, base + 0.46f + 0.045f * static_cast<float>(vent), 0.05f},
                  {0.004f, 0.014f, 0.22f}, 0);
    }
    m.Box(Paint::PaintedSteel, {0, base + 0.62f, front + 0.04f}, {0.62f, 0.025f, 0.08f}, 0.008f);
    // The screen, sunk in an iron bezel.
    const Vec3 screen(0, base + 0.39f, front + 0.012f);
    m.Box(Paint::Iron, screen - Vec3(0, 0, 0.004f), {ScreenFace.x + 0.06f, ScreenFace.y + 0.06f, 0.012f}, 0.004f);
    const Vec3 across(-ScreenFace.x, 0, 0), up(0, ScreenFace.y, 0);
    // The glass stands 2 mm proud of the bezel's face, where the depths of the two are told apart.
    m.Decal(Paint::Glass, screen + Vec3(0, 0, 0.004f) - across / 2.0f - up / 2.0f, across, up,
            {0, 1 - ScreenRows / ScreenSize}, {1, 1});
    // The keyboard on its shelf: three rows of worn cream keys, a long bar, and the one red key that sends
    // a requisition. Keys this small show no bevel, so they have none.
    m.Box(Paint::Iron, {0, base + 0.06f, front + 0.1f}, {0.52f, 0.03f, 0.2f}, 0.008f);
    m.SetTint({0.78f, 0.74f, 0.64f});
    for (int row = 0; row < 3; ++row)
        for (int key = 0; key < 10; ++key)
            m.Box(Paint::Enamel,
                  {-0.2025f + 0.045f * static_cast<float>(key), base + 0.082f,
                   front + 0.04f + 0.042f * static_cast<float>(row)},
                  {0.036f, 0.014f, 0.034f}, 0, 1);
    m.Box(Paint::Enamel, {-0.02f, base + 0.082f, front + 0.166f}, {0.27f, 0.014f, 0.034f}, 0, 1);
    m.SetTint({0.75f, 0.18f, 0.12f});
    m.Box(Paint::Enamel, {0.19f, base + 0.082f, front + 0.166f}, {0.08f, 0.016f, 0.034f}, 0, 1);
    m.SetTint(Vec3(1));
}
}  // namespace Terminal
