/*
 * Draws the camp's notices and signs side by side in one texture and tells where each of them
 * lies. Place is the single layout: Paint draws by it and Area turns it into texture coordinates,
 * so moving a sheet there moves both. Paint lays the grounds first and then calls a function for
 * each sheet to write over them. Those functions work in pixels, y down, while Area answers with v
 * up.
 */
#include "notice_sheets.h"

#include "ink_writer.h"

#include <string>
#include <vector>

namespace NoticeSheets {
namespace {
using CampTextures::Fractal;
using CampTextures::Noise;

constexpr Vec3 Ink{0.11f, 0.11f, 0.14f}, Pen{0.12f, 0.17f, 0.36f}, Red{0.66f, 0.13f, 0.10f}, Pencil{0.4f, 0.4f, 0.42f};

/// A sheet's pixels on the texture, from its top left.
struct Rect {
    // Middle is a place on the texture already, so it is used as it is; passed through At, the
    // sheet's x would be added twice.
    float x, y, w, h;
    Vec2 At(float dx, float dy) const { return {x + dx, y + dy}; }
    float Middle() const { return x + w / 2; }
};

// Three sheets stand in a row, 342 apart for a width of 340; the standard is below the first, with
// the signs stacked to its right. Signs count from value 4, so value 5 starts at y = 480 + 104 =
// 584. Reordering the enum shifts these places.
Rect Place(Sheet sheet) {
    const int i = static_cast<int>(sheet);
    if (i < 3) return {342.0f * static_cast<float>(i), 0, 340, 476};
    if (sheet == Sheet::Standard) return {0, 480, 340, 476};
    return {344, 480 + 104.0f * static_cast<float>(i - 4), 680, 96};
}

/// Cream paper yellowed at its edges, with fibres and the crease of one fold; or, for a board, paint, which
/// has no fold.
void Ground(Image& image, const Rect& r, const Vec3& light, const Vec3& dark, bool folded, uint32_t seed) {
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
            const float u = (static_cast<float>(x) - r.x) / r.w, v = (static_cast<float>(y) - r.y) / r.h;
            // Distance to the nearest edge in pixels, not in shares of the sheet, so the dark
            // border is equally wide on all four sides of an oblong one.
            const float edge = std::min(std::min(u, 1 - u) * r.w, std::min(v, 1 - v) * r.h);
            const float fibre = Fractal(u, v, 8, 4, seed), flecks = Noise(u * 3, v * 3, 96, seed + 1);
            Vec3 c = dark + (light - dark) * (0.55f + 0.35f * fibre + 0.1f * flecks);
            c *= 0.8f + 0.2f * Math::SmoothStep(edge / 14);
            // On a sheet 476 high the crease lies at 171.36, so rows 171 and 172 are darkened.
            if (folded && std::fabs(v - 0.36f) * r.h < 1.2f) c *= 0.88f;
            image.Set(x, y, c);
        }
}

/// Splits `text` into lines no wider than `width` pixels at `pixels`, breaking at spaces.
std::vector<std::string> Wrap(const InkWriter& ink, const std::string& text, float width, int pixels) {
    std::vector<std::string> lines{""};
    size_t at = 0;
    while (at < text.size()) {
        // The last word has no space after it: find gives npos, which is cut to the length, and
        // the step past the space then ends the loop.
        const size_t space = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, space - at);
        const std::string joined = lines.back().empty() ? word : lines.back() + " " + word;
        // An empty line takes its word however wide it is, so a single word can overrun `width`.
        // Widths are those of the plain weight, so the lines must be drawn plain too.
        if (!lines.back().empty() && ink.Width(joined, pixels, false) > width)
            lines.push_back(word);
        else
            lines.back() = joined;
        at = space + 1;
    }
    return lines;
}

/// A round rubber stamp in red, a little faint.
void Stamp(InkWriter& ink, Vec2 centre, const char* word) {
    for (float r : {27.0f, 22.0f})
        for (int i = 0; i < 40; ++i) {
            const float a = 2 * Math::Pi * static_cast<float>(i) / 40,
                        b = 2 * Math::Pi * static_cast<float>(i + 1) / 40;
            ink.Line(centre + r * Vec2(std::cos(a), std::sin(a)), centre + r * Vec2(std::cos(b), std::sin(b)), 2, Red,
                     0.7f);
        }
    ink.Write(word, {centre.x - ink.Width(word, 14, true) / 2, centre.y + 5}, 14, true, Red, 0.7f);
}

void Heading(InkWriter& ink, const Rect& r, const char* english, const char* chinese) {
    ink.Centred(english, {r.Middle(), r.y + 44}, 28, true, Red);
    ink.Centred(chinese, {r.Middle(), r.y + 76}, 22, true, Ink);
    ink.Line(r.At(24, 90), r.At(r.w - 24, 90), 2, Ink);
}

void Rota(InkWriter& ink, const Rect& r) {
    Heading(ink, r, "DUTY ROTA", "值班表");
    ink.Centred("Peeling hall, week 51", {r.Middle(), r.y + 112}, 14, false, Ink);
    ink.Centred("削皮车间 · 第51周", {r.Middle(), r.y + 132}, 14, false, Ink);
    // Five edges bound four columns. The head and seven days make eight rows of 32, from 146 down
    // to 402, which leaves the foot of the sheet for the lines at 428 and 448.
    const float columns[] = {16, 72, 156, 240, 324}, top = 146, row = 32;
    const char* heads[] = {"Day 日", "Bench 削皮台", "Channel 水槽", "Stove 炉子"};
    const char* days[] = {"Mon 一", "Tue 二", "Wed 三", "Thu 四", "Fri 五", "Sat 六", "Sun 日"};
    const char* names[7][3] = {{"07", "12", "03"}, {"14", "07", "21"}, {"03", "21", "12"}, {"12", "03", "07"},
                               {"21", "14", "03"}, {"07", "12", "14"}, {"—", "—", "21"}};
    for (int c = 0; c < 4; ++c) ink.Write(heads[c], r.At(columns[c] + 4, top + 22), 12, true, Ink);
    for (int d = 0; d < 7; ++d) {
        const float y = top + row * static_cast<float>(d + 1);
        ink.Write(days[d], r.At(columns[0] + 4, y + 22), 13, false, Ink);
        for (int c = 0; c < 3; ++c) ink.Write(names[d][c], r.At(columns[c + 1] + 26, y + 23), 17, false, Pen);
    }
    // Thursday's bench was swapped by hand.
    ink.Line(r.At(columns[1] + 22, top + row * 4 + 16), r.At(columns[1] + 50, top + row * 4 + 10), 2, Red);
    // Thursday is day 3 with Monday as 0 and comes after the head, so its row starts at 146 + 32 *
    // 4 = 274. The new number stands right of the struck-out 12.
    ink.Write("09", r.At(columns[1] + 54, top + row * 4 + 27), 14, false, Red);
    for (int d = 0; d <= 8; ++d) {
        const float y = top + row * static_cast<float>(d);
        ink.Line(r.At(columns[0], y), r.At(columns[4], y), d < 2 || d == 8 ? 1.6f : 0.8f, Ink, 0.8f);
    }
    for (float x : columns) ink.Line(r.At(x, top), r.At(x, top + row * 8), 0.8f, Ink, 0.8f);
    ink.Write("Swaps through the duty officer only.", r.At(20, 428), 12, false, Ink);
    ink.Write("换班须经值班员同意。", r.At(20, 448), 12, false, Ink);
    Stamp(ink, r.At(292, 432), "营地");
}

void Orders(InkWriter& ink, const Rect& r) {
    Heading(ink, r, "CAMP ORDERS", "营地守则");
    const std::pair<const char*, const char*> orders[] = {
        {"Read the directive on the desk first.", "先阅读办公桌上的指令。"},
        {"Raw potatoes: from the sacks in the hall.", "生土豆取自车间的麻袋。"},
        {"Peel at the bench. Only clean ones pay.", "在削皮台削皮。只有削净的才计酬。"},
        {"Clean potatoes go into the channel.", "削净的土豆放入水槽。"},
        {"The hatch pays for each one.", "交货窗口按个计酬。"},
        {"Tools are requisitioned at the booth.", "工具在申领亭申领。"},
        {"Keep off the pile until the yard opens.", "院子开放前，不得靠近土豆堆。"}};
    constexpr int Letters = 15;
    // The baseline runs down as orders are written: 17 for each English line and 23 after the
    // Chinese. Seven orders of one line end at 116 + 7 * 40 = 396; a wrapped line adds 17, while
    // the office line stays at 446.
    float y = 116;
    for (size_t i = 0; i < std::size(orders); ++i) {
        ink.Write(std::to_string(i + 1) + ".", r.At(14, y), Letters, true, Red);
        for (const std::string& line : Wrap(ink, orders[i].first, r.w - 44, Letters)) {
            ink.Write(line, r.At(32, y), Letters, false, Ink);
            y += 17;
        }
        // Wrap breaks at spaces, of which the Chinese has none, so it is written as one line and
        // must fit.
        ink.Write(orders[i].second, r.At(32, y), Letters, false, Ink);
        y += 23;
    }
    ink.Write("Camp office  营地办公室", r.At(20, 446), 12, true, Ink);
    ink.Line(r.At(180, 450), r.At(236, 440), 1.5f, Pen);
    ink.Line(r.At(236, 440), r.At(250, 452), 1.5f, Pen);
    Stamp(ink, r.At(292, 428), "营地");
}

void Quota(InkWriter& ink, const Rect& r) {
    Heading(ink, r, "PEELING QUOTA", "削皮定额");
    ink.Centred("Clean potatoes, per cent of plan", {r.Middle(), r.y + 112}, 13, false, Ink);
    ink.Centred("削净土豆，占计划百分比", {r.Middle(), r.y + 130}, 13, false, Ink);
    const Vec2 origin = r.At(52, 390);
    // At 1.5 pixels a per cent the 150 line is 225 above the origin, at 165 on the sheet. Seven
    // bars with their gaps end at 318, inside the axis, which ends at 324.
    const float scale = 1.5f, width = 30, gap = 8;
    for (int percent = 0; percent <= 150; percent += 50) {
        const float y = origin.y - scale * static_cast<float>(percent);
        ink.Line({origin.x - 4, y}, {r.x + r.w - 16, y}, 0.7f, Pencil, 0.6f);
        ink.Write(std::to_string(percent), {origin.x - 34, y + 5}, 12, false, Ink);
    }
    const int weeks[] = {45, 46, 47, 48, 49, 50, 51}, done[] = {62, 78, 91, 104, 97, 112, 58};
    for (int i = 0; i < 7; ++i) {
        const float left = origin.x + gap + (width + gap) * static_cast<float>(i);
        const float top = origin.y - scale * static_cast<float>(done[i]);
        if (i < 6) ink.Block({left, top}, {left + width, origin.y}, Pen, 0.75f);
        for (float x = left; x < left + width; x += 5) ink.Line({x, origin.y}, {x + 5, top}, 1, Pen, 0.5f);
        ink.Write(std::to_string(weeks[i]), {left + 6, origin.y + 18}, 12, false, Ink);
    }
    // Drawn after the bars, since those of 104 and 112 per cent would cover it.
    for (float x = origin.x; x < r.x + r.w - 16; x += 14)
        ink.Line({x, origin.y - scale * 100}, {x + 8, origin.y - scale * 100}, 2, Red);
    ink.Write("PLAN 计划", {origin.x + 6, origin.y - scale * 100 - 8}, 12, true, Red);
    ink.Line(origin, {r.x + r.w - 16, origin.y}, 1.6f, Ink);
    ink.Write("Week 周", {r.Middle() - 20, origin.y + 38}, 12, false, Ink);
    ink.Write("Below plan: report to the duty officer.", r.At(20, 450), 12, false, Ink);
    ink.Write("未完成计划者，向值班员报到。", r.At(20, 468), 12, false, Ink);
}

/// A potato drawn in ink: its outline, its flesh or skin, and eyes and patches of skin when not clean.
void DrawnPotato(InkWriter& ink, Vec2 centre, bool clean) {
    // The ink shows as an outline where the smaller ellipse on top leaves it bare, so this one
    // must come first.
    ink.Ellipse(centre, {58, 40}, Ink);
    ink.Ellipse(centre, {55, 37}, clean ? Vec3(0.93f, 0.86f, 0.6f) : Vec3(0.62f, 0.45f, 0.28f));
    if (clean) {
        for (float dx : {-28.0f, 4.0f, 30.0f}) ink.Line(centre + Vec2(dx, -30), centre + Vec2(dx - 10, 30), 1, Pencil);
        return;
    }
    for (const Vec2& eye : {Vec2(-22, -8), Vec2(14, 12), Vec2(30, -14)}) ink.Ellipse(centre + eye, {4, 3}, Ink);
    // The colour of the clean potato's flesh: a bared spot in the brown skin.
    ink.Ellipse(centre + Vec2(-8, 14), {16, 9}, {0.93f, 0.86f, 0.6f});
}

void Standard(InkWriter& ink, const Rect& r) {
    Heading(ink, r, "CLEAN POTATO", "合格土豆标准");
    DrawnPotato(ink, r.At(90, 170), false), DrawnPotato(ink, r.At(250, 170), true);
    ink.Line(r.At(72, 224), r.At(108, 260), 4, Red), ink.Line(r.At(108, 224), r.At(72, 260), 4, Red);
    ink.Line(r.At(230, 244), r.At(244, 258), 4, Red), ink.Line(r.At(244, 258), r.At(272, 222), 4, Red);
    ink.Centred("REFUSED 不收", r.At(90, 294), 20, true, Red);
    ink.Centred("PAID 计酬", r.At(250, 294), 20, true, Ink);
    const std::pair<const char*, const char*> rules[] = {{"No skin left on it.", "不留皮。"},
                                                         {"No eyes left in it.", "不留芽眼。"},
                                                         {"Cut thin: waste is weighed.", "削薄：废料过秤。"}};
    float y = 334;
    for (const auto& [english, chinese] : rules) {
        ink.Write("•", r.At(16, y), 19, true, Red);
        ink.Write(english, r.At(34, y), 19, false, Ink);
        ink.Write(chinese, r.At(34, y + 22), 18, false, Ink);
        y += 50;
    }
}

/// A painted board with its name stencilled in red and in Chinese beside it.
void Sign(InkWriter& ink, const Rect& r, const char* english, const char* chinese) {
    // Both names shrink by 2 at a time until they leave 40 pixels of the board free, but not below
    // 24, so a pair still too long at that size runs over.
    int size = 46;
    const float gap = 28;
    while (size > 24 && ink.Width(english, size, true) + gap + ink.Width(chinese, size - 4, true) > r.w - 40) size -= 2;
    const float a = ink.Width(english, size, true), b = ink.Width(chinese, size - 4, true);
    // `left` is a place on the texture, hence the `- r.x` before At below; `baseline` counts from
    // the board's top: at size 46 on a board of 96 it is 48 + 16.56 = 64.56.
    const float left = r.Middle() - (a + gap + b) / 2, baseline = r.h / 2 + static_cast<float>(size) * 0.36f;
    ink.Write(english, r.At(left - r.x, baseline), size, true, Red);
    ink.Write(chinese, r.At(left - r.x + a + gap, baseline - 2), size - 4, true, Ink);
    ink.Line(r.At(8, 8), r.At(r.w - 8, 8), 2, Ink, 0.6f),
        ink.Line(r.At(8, r.h - 8), r.At(r.w - 8, r.h - 8), 2, Ink, 0.6f);
}
}  // namespace

// Low corner in x and y, high corner in z and w. The sheet's bottom edge gives the low v: at y =
// 480 and a height of 476, v runs from 1 - 956 / Size to 1 - 480 / Size.
Vec4 Area(Sheet sheet) {
    const Rect r = Place(sheet);
    const float size = static_cast<float>(Size);
    return {r.x / size, 1 - (r.y + r.h) / size, (r.x + r.w) / size, 1 - r.y / size};
}

bool Paint(Image& image) {
    // Without a ready writer nothing is drawn and the image stays as it came.
    if (!InkWriter::Ready()) return false;
    InkWriter ink(image);
    ink.Block({0, 0}, Vec2(static_cast<float>(Size)), {0.6f, 0.56f, 0.48f});
    for (int i = 0; i < static_cast<int>(Sheet::Count); ++i) {
        // Needs the signs to follow the paper sheets in the enum, HallSign first.
        const bool board = i >= static_cast<int>(Sheet::HallSign);
        Ground(image, Place(static_cast<Sheet>(i)), board ? Vec3(0.88f, 0.84f, 0.72f) : Vec3(0.95f, 0.92f, 0.82f),
               board ? Vec3(0.62f, 0.58f, 0.48f) : Vec3(0.78f, 0.72f, 0.58f), !board, 170 + static_cast<uint32_t>(i));
    }
    // The writing comes after the grounds, which set their pixels outright and would wipe it out.
    Rota(ink, Place(Sheet::Rota)), Orders(ink, Place(Sheet::Orders)), Quota(ink, Place(Sheet::Quota));
    Standard(ink, Place(Sheet::Standard));
    Sign(ink, Place(Sheet::HallSign), "PEELING HALL", "削皮车间");
    Sign(ink, Place(Sheet::YardSign), "YARD", "院子");
    Sign(ink, Place(Sheet::BoothSign), "REQUISITION BOOTH", "申领亭");
    Sign(ink, Place(Sheet::HatchSign), "DELIVERY HATCH", "交货窗口");
    Sign(ink, Place(Sheet::TerminalSign), "REQUISITIONS", "申领");
    return true;
}
}  // namespace NoticeSheets
