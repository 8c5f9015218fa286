// The office, the peeling hall and the booth: walls, floors, ceilings, roofs and their furniture.
#include "basin.h"
#include "camp_layout.h"
#include "props.h"
#include "terminal.h"

#include <glm/gtc/matrix_transform.hpp>

namespace CampLayout {
namespace {
constexpr Vec3 LampWarm{1.0f, 0.81f, 0.6f};
/// The dusk through a window: a faint cold light on the sill, the desk and the wall beside it.
constexpr Vec3 WindowCold{0.34f, 0.42f, 0.6f};
/// The outer boarding, weathered silver-grey by snow and wind, so that it still reads in the dusk's shade.
constexpr Paint Outside = Paint::Timber;
constexpr Vec3 Weathered{0.74f, 0.76f, 0.82f};

/// A floor or ceiling over the rectangle from `low` to `high` (x, z) at `y`, facing up or down.
void Cover(Place& place, Paint paint, const Vec2& low, const Vec2& high, float y, bool up, float cell = 0.35f) {
    place.At(Vec3(0));
    const Vec3 corner(low.x, y, low.y), u(high.x - low.x, 0, 0), v(0, 0, high.y - low.y);
    if (up) {
        place.shell.Quad(paint, corner, v, u, cell);
    } else {
        place.shell.Quad(paint, corner, u, v, cell);
        place.Blocker({(low.x + high.x) / 2, y + 0.1f, (low.y + high.y) / 2}, {u.x + 0.3f, 0.2f, v.z + 0.3f});
    }
}

/// A pitched roof along x over the rectangle, its ridge at `ridge` metres, with snow lying on it: all of it
/// outside, above the ceiling.
void Roof(Place& place, const Vec2& low, const Vec2& high, float eaves, float ridge) {
    const float middle = (low.y + high.y) / 2, run = (high.y - low.y) / 2 + 0.4f, rise = ridge - eaves;
    const float slope = std::atan2(rise, run), length = std::sqrt(run * run + rise * rise);
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 centre((low.x + high.x) / 2, eaves + rise / 2 + 0.1f, middle + side * run / 2);
        const Mat4 m = glm::rotate(glm::translate(Mat4(1), centre), side * slope, Math::Right);
        place.outside.SetTransform(m);
        place.outside.Box(Paint::TimberDark, {0, 0, 0}, {high.x - low.x + 0.6f, 0.12f, length}, 0.02f, 1.0f);
        place.outside.Box(Paint::Snow, {0, 0.12f, 0}, {high.x - low.x + 0.5f, 0.14f, length - 0.1f}, 0.06f, 1.0f);
    }
    place.At(Vec3(0));
    for (float x : {low.x - 0.05f, high.x + 0.05f}) {
        const Vec3 gable[] = {{x, eaves, low.y - 0.1f}, {x, ridge, middle}, {x, eaves, high.y + 0.1f}};
        place.outside.SetTint(Weathered);
        place.outside.Polygon(Outside, gable, {x < low.x ? -1.0f : 1.0f, 0, 0});
        place.outside.SetTint(Vec3(1));
    }
}

/// Behind the delivery hatch at `hatch` (x, z of the wall's face): a closed tin chute that takes the sold
/// potatoes, and a flap of old belting hanging in the opening.
void DeliveryChute(Place& place, const Vec2& hatch) {
    place.At(Vec3(hatch.x, 0, hatch.y));
    place.shell.SetTint({0.55f, 0.5f, 0.45f});
    // The back closes the whole end; the sides stand against it and the roof and floor between the sides,
    // so that no two sheets have a face in one plane. The roof stands above the hatch's head.
    place.Solid(Paint::Iron, {0, 0.35f, -0.62f}, {0.94f, 0.7f, 0.04f}, 0.01f, 0.3f);
    for (float side : {-1.0f, 1.0f})
        place.Solid(Paint::Iron, {side * 0.45f, 0.35f, -0.335f}, {0.04f, 0.7f, 0.53f}, 0.01f, 0.3f);
    place.Solid(Paint::Iron, {0, 0.68f, -0.335f}, {0.86f, 0.04f, 0.53f}, 0.01f, 0.3f);
    place.Solid(Paint::Iron, {0, 0.02f, -0.335f}, {0.86f, 0.04f, 0.53f}, 0.01f, 0.3f);
    // The hall's floor goes on through the wall under the hatch to the chute, so that a look down past the
    // foot of a post finds concrete there instead of the sky under the building.
    place.shell.SetTint(Vec3(1));
    place.shell.Box(Paint::Concrete, {0, -0.05f, -0.05f}, {0.9f, 0.1f, 0.1f}, 0, 0.4f);
    place.shell.SetTint({0.22f, 0.2f, 0.19f});
    for (int strip = 0; strip < 4; ++strip)
        place.shell.Box(Paint::Sackcloth, {-0.3f + 0.2f * static_cast<float>(strip), 0.47f, -0.06f},
                        {0.19f, 0.26f, 0.012f}, 0.003f, 0.2f);
    place.shell.SetTint(Vec3(1));
}

/// A painted board of the notices on a backing of dark timber, its face `centre` along `facing`.
void SignBoard(Place& place, NoticeSheets::Sheet sheet, const Vec3& centre, const Vec3& facing, const Vec2& size) {
    const Vec3 across = glm::abs(glm::cross(facing, Math::Up));
    place.shell.Box(Paint::TimberDark, centre - facing * 0.01f,
                    across * (size.x + 0.05f) + Math::Up * (size.y + 0.05f) + glm::abs(facing) * 0.02f, 0.006f, 1);
    Props::Notice(place.shell, sheet, centre + facing * 0.003f, facing, size);
}

/// Each shutter's name again on the wall beside it at eye height, where one walking up to the shutters
/// looks: the boards over them hang above the eye, and the two panels are alike.
void ShutterNames(Place& place) {
    place.At(Vec3(0));
    SignBoard(place, NoticeSheets::Sheet::BoothSign, {4.88f, 1.55f, -1.9f}, Math::Forward, {1.3f, 0.18f});
    SignBoard(place, NoticeSheets::Sheet::YardSign, {6.2f, 1.55f, 5.9f}, -Math::Forward, {0.8f, 0.11f});
}

/// The yard shutter's panel rolls up inside the wall, as tall as the opening, so the open panel stands
/// higher than the eaves: a boarded hood over the wall's top takes it, so that it never shows through the
/// roof from the yard. `wall` is the wall's height.
void YardShutterHood(Place& place, float wall) {
    constexpr float Top = 4.95f, Depth = 0.2f;
    const float middle = (YardShutter.from + YardShutter.to) / 2, x = 12.5f - middle;
    const float width = YardShutter.to - YardShutter.from + 0.2f;
    const float z = 6.0f - WallThickness / 2 + 0.01f + Depth / 2;
    place.At(Vec3(0));
    place.outside.SetTint(Weathered);
    place.outside.Box(Outside, {x, (wall + Top) / 2, z}, {width, Top - wall, Depth}, 0.02f, 0.6f);
    place.outside.SetTint(Vec3(1));
    place.outside.Box(Paint::Snow, {x, Top + 0.03f, z}, {width + 0.04f, 0.06f, Depth + 0.04f}, 0.02f, 0.6f);
}

void Beams(Place& place, const Vec2& low, const Vec2& high, float height, float every) {
    place.At(Vec3(0));
    for (float x = low.x + every; x < high.x - 0.3f; x += every)
        place.shell.Box(Paint::TimberDark, {x, height - 0.09f, (low.y + high.y) / 2}, {0.14f, 0.18f, high.y - low.y},
                        0.02f, 1.0f);
}
}  // namespace

void Office(Place& place) {
    place.outside.SetTint(Weathered);
    const float h = OfficeHeight, t = WallThickness;
    Cover(place, Paint::Boards, {-2.5f, 2}, {2.5f, 6}, 0, true);
    Cover(place, Paint::Timber, {-2.5f, 2}, {2.5f, 6}, h, false);
    Beams(place, {-2.5f, 2}, {2.5f, 6}, h, 1.25f);
    const Opening window{1.9f, 3.1f, 1.05f, 1.95f};
    place.Wall({-2.5f, 6}, {-2.5f, 2}, h, t, Paint::Plaster, Outside);
    place.Wall({-2.5f, 2}, {2.5f, 2}, h, t, Paint::Plaster, Outside);
    // The wall to the hall: its hall side is the hall's.
    place.Partition({2.5f, 2}, {2.5f, 6}, HallHeight, t, Paint::Plaster, {OfficeDoor}, true);
    place.Wall({2.5f, 6}, {-2.5f, 6}, h, t, Paint::Plaster, Outside, {window});
    place.outside.SetTint(Vec3(1));
    place.Frame({2.5f, 2}, {2.5f, 6}, OfficeDoor, t + 0.04f);
    place.Frame({2.5f, 6}, {-2.5f, 6}, window, t + 0.06f, 0.07f, true);
    // The window's cross shows from both sides, its inner half from the room and its outer half from the
    // yard; the snow on its sill only from the yard. The bar is shallower than the upright, so that where
    // it passes behind it its face lies a centimetre back, not a few millimetres.
    place.At({0, 0, 6});
    for (const auto& [mesh, side] : {std::pair{&place.shell, -1.0f}, std::pair{&place.outside, 1.0f}}) {
        mesh->Box(Paint::TimberDark, {0, 1.5f, side * 0.0125f}, {0.04f, 0.9f, 0.025f}, 0.01f);
        mesh->Box(Paint::TimberDark, {0, 1.5f, side * 0.006f}, {1.2f, 0.04f, 0.012f}, 0.006f);
    }
    place.outside.Box(Paint::Snow, {0, 1.07f, 0.18f}, {1.3f, 0.07f, 0.2f}, 0.03f);
    // Wainscot of boards around the room, under the window too: its sill stands above the boards.
    place.At(Vec3(0));
    for (const auto& [c, s] : {std::pair{Vec3(-2.41f, 0.45f, 4), Vec3(0.02f, 0.9f, 3.8f)},
                               std::pair{Vec3(0, 0.45f, 2.09f), Vec3(4.8f, 0.9f, 0.02f)},
                               std::pair{Vec3(0, 0.45f, 5.91f), Vec3(4.8f, 0.9f, 0.02f)}})
        place.shell.Box(Paint::Timber, c, s, 0.005f, 0.3f);
    Roof(place, {-2.58f, 1.92f}, {2.58f, 6.08f}, h + 0.05f, h + 1.1f);
    place.At({0, 0, 5.45f}), Props::Desk(place);
    place.At({1.0f, 0, 4.85f}, 200), Props::Chair(place);
    place.At({-1.95f, 0, 3.7f}), Props::Bunk(place);
    place.At({1.85f, 0, 5.35f}), Props::Stove(place, h);
    place.At({-2.2f, 0, 5.25f}, 90), Props::Shelves(place, 3);
    place.At({-1.95f, 0, 2.42f}, 8), Props::Crate(place, {0.6f, 0.5f, 0.5f});
    place.At({-1.9f, 0.5f, 2.42f}, -6), Props::Crate(place, {0.45f, 0.35f, 0.4f});
    place.At({1.95f, 0, 2.45f}, -4), Props::Crate(place, {0.5f, 0.45f, 0.5f});
    place.At({0, 0, 5.3f}), Props::HangingLamp(place, 1.75f, h);
    // A coat on a peg by the door, notices by the window, a rug by the bunk.
    place.At(Vec3(0));
    place.shell.Box(Paint::TimberDark, {2.38f, 1.7f, 4.55f}, {0.1f, 0.05f, 0.05f}, 0.01f);
    // The coat hangs by its collar: narrow shoulders over a skirt that widens to the hem, the sleeves
    // falling in front of it. Its olive is dyed greener than it looks: the desk lamp and the stove beside it
    // warm the wool back to drab, where a drab dye would read as the lamp's own orange.
    place.shell.SetTint({0.13f, 0.34f, 0.33f});
    place.shell.Box(Paint::Sackcloth, {2.385f, 1.685f, 4.55f}, {0.07f, 0.07f, 0.2f}, 0.025f, 0.3f);
    place.shell.Box(Paint::Sackcloth, {2.37f, 1.5f, 4.55f}, {0.09f, 0.32f, 0.34f}, 0.035f, 0.3f);
    place.shell.Box(Paint::Sackcloth, {2.365f, 1.1f, 4.55f}, {0.11f, 0.5f, 0.44f}, 0.04f, 0.3f);
    for (const float side : {-1.0f, 1.0f})
        place.shell.Box(Paint::Sackcloth, {2.31f, 1.34f, 4.55f + side * 0.18f}, {0.07f, 0.5f, 0.09f}, 0.03f, 0.3f);
    place.shell.SetTint({0.55f, 0.22f, 0.15f});
    place.shell.Box(Paint::Sackcloth, {-1.0f, 0.005f, 3.6f}, {0.9f, 0.01f, 1.4f}, 0.003f, 0.3f);
    place.shell.SetTint(Vec3(1));
    using NoticeSheets::Sheet;
    const Vec3 intoRoom(0, 0, -1);
    // The orders are a poster, big enough to be read from the desk; the rota and the quota are plain sheets.
    Props::Notice(place.shell, Sheet::Orders, {1.05f, 1.6f, 5.912f}, intoRoom, {0.4f, 0.56f}, -1.2f);
    Props::Notice(place.shell, Sheet::Rota, {-1.08f, 1.58f, 5.912f}, intoRoom, {0.3f, 0.42f}, 1.5f);
    Props::Notice(place.shell, Sheet::Quota, {-1.58f, 1.47f, 5.912f}, intoRoom, {0.3f, 0.42f}, -2.5f);
    SignBoard(place, Sheet::HallSign, {2.41f, 2.22f, 3.55f}, {-1, 0, 0}, {0.9f, 0.13f});
    place.bake.lamps = {{{0, 1.75f, 5.3f}, LampWarm, 4.5f},
                        {{1.85f, 0.4f, 5.0f}, {1.0f, 0.55f, 0.25f}, 2.2f},
                        {{0, 1.5f, 5.8f}, WindowCold, 2.2f}};
    place.bake.air = {1.0f, 0.93f, 0.84f};
}

void Hall(Place& place) {
    place.outside.SetTint(Weathered);
    const float h = HallHeight, t = WallThickness;
    place.shell.SetTextureScale(2.5f);
    Cover(place, Paint::Concrete, {2.5f, -2}, {12.5f, 6}, 0, true, 0.4f);
    place.shell.SetTextureScale(1);
    Cover(place, Paint::Timber, {2.5f, -2}, {12.5f, 6}, h, false, 0.5f);
    Beams(place, {2.5f, -2}, {12.5f, 6}, h, 2.0f);
    place.Wall({12.5f, 6}, {2.5f, 6}, h, t, Paint::Timber, Outside, {YardShutter, ChannelHole});
    place.Wall({12.5f, -2}, {12.5f, 6}, h, t, Paint::Timber, Outside);
    place.Wall({2.5f, -2}, {12.5f, -2}, h, t, Paint::Timber, Outside, {BoothShutter, Hatch});
    place.Wall({2.5f, 2}, {2.5f, -2}, h, t, Paint::Timber, Outside);
    // The hall's side of the office's wall, the doorway measured from this end.
    const float officeWall = 4;
    place.Partition({2.5f, 6}, {2.5f, 2}, h, t, Paint::Timber,
                    {{officeWall - OfficeDoor.to, officeWall - OfficeDoor.from, OfficeDoor.bottom, OfficeDoor.top}},
                    false);
    place.outside.SetTint(Vec3(1));
    place.Frame({12.5f, 6}, {2.5f, 6}, YardShutter, t + 0.08f, 0.12f, true);
    place.Frame({2.5f, -2}, {12.5f, -2}, BoothShutter, t + 0.08f, 0.12f);
    place.Frame({2.5f, -2}, {12.5f, -2}, Hatch, t + 0.06f);
    place.At(Vec3(0));
    place.shell.Box(Paint::Iron, {4.6f, 2.55f, 5.82f}, {2.3f, 0.28f, 0.22f}, 0.03f);
    place.shell.Box(Paint::Iron, {6.8f, 2.35f, -1.82f}, {2.3f, 0.28f, 0.22f}, 0.03f);
    SignBoard(place, NoticeSheets::Sheet::BoothSign, {6.8f, 2.7f, -1.9f}, Math::Forward, {1.3f, 0.18f});
    SignBoard(place, NoticeSheets::Sheet::YardSign, {4.6f, 2.9f, 5.9f}, -Math::Forward, {1.2f, 0.18f});
    ShutterNames(place);
    SignBoard(place, NoticeSheets::Sheet::HatchSign, {ChannelX, 1.0f, -1.9f}, Math::Forward, {0.86f, 0.12f});
    // Big enough to be read from the bench's stand.
    Props::Notice(place.shell, NoticeSheets::Sheet::Standard, {6.9f, 1.6f, 5.912f}, -Math::Forward, {0.4f, 0.56f},
                  1.0f);
    // The lip over the hatch stands clear of the underside of the frame's head.
    place.shell.Box(Paint::Iron, {10.0f, 0.63f, -1.88f}, {0.9f, 0.06f, 0.1f}, 0.01f);
    DeliveryChute(place, {ChannelX, -2.0f});
    Roof(place, {2.42f, -2.08f}, {12.58f, 6.08f}, h + 0.05f, h + 1.6f);
    YardShutterHood(place, h);
    place.At({6.2f, 0, 3.1f}), Props::Bench(place);
    place.At({8.6f, 0, 3.1f}), Basin::Build(place);
    Props::Channel(place, {ChannelX, 6.0f}, {ChannelX, -2.0f});
    place.At({12.2f, 0, 2.6f}, -90), Props::Shelves(place, 9);
    place.At({12.2f, 0, 4.0f}, -90), Props::Shelves(place, 13);
    place.At({11.8f, 0, -1.45f}, 5), Props::Crate(place, {0.7f, 0.55f, 0.6f});
    place.At({11.7f, 0.55f, -1.4f}, -10), Props::Crate(place, {0.55f, 0.45f, 0.5f});
    place.At({11.1f, 0, -1.5f}, 12), Props::Crate(place, {0.5f, 0.5f, 0.5f});
    place.At({2.95f, 0, 5.4f}, 3), Props::Crate(place, {0.6f, 0.5f, 0.6f});
    place.At({6.2f, 0, 3.1f}), Props::HangingLamp(place, 1.95f, h);
    place.At({4.2f, 0, 0.4f}), Props::HangingLamp(place, 2.6f, h);
    place.At({10.0f, 0, -0.6f}), Props::HangingLamp(place, 2.6f, h);
    place.bake.lamps = {{{6.2f, 1.95f, 3.1f}, LampWarm, 5.0f},
                        {{4.2f, 2.6f, 0.4f}, LampWarm, 5.0f},
                        {{10.0f, 2.6f, -0.6f}, LampWarm, 5.0f},
                        // The lamps' light thrown back by the floor and the channel's water into the corner
                        // behind the channel, which none of them reaches and which was near black.
                        {{11.3f, 1.4f, 4.8f}, LampWarm * 2.6f, 4.0f}};
    place.bake.air = {1.0f, 0.92f, 0.82f};
}

void Booth(Place& place) {
    place.outside.SetTint(Weathered);
    const float h = 2.4f, t = WallThickness;
    Cover(place, Paint::Boards, {5.8f, -3.8f}, {7.8f, -2}, 0, true);
    Cover(place, Paint::Timber, {5.8f, -3.8f}, {7.8f, -2}, h, false);
    place.Wall({5.8f, -2}, {5.8f, -3.8f}, h, t, Paint::Plaster, Outside);
    place.Wall({5.8f, -3.8f}, {7.8f, -3.8f}, h, t, Paint::Plaster, Outside);
    place.Wall({7.8f, -3.8f}, {7.8f, -2}, h, t, Paint::Plaster, Outside);
    place.outside.SetTint(Vec3(1));
    place.At({6.8f, 0, -3.45f});
    place.Solid(Paint::Timber, {0, 0.45f, 0}, {1.7f, 0.9f, 0.55f}, 0.02f, 0.3f);
    // The screen and the keys face the hall, where the one who requisitions stands.
    Terminal::Build(place, 0.9f);
    SignBoard(place, NoticeSheets::Sheet::TerminalSign, {0, 1.75f, 0.21f}, Math::Forward, {0.9f, 0.14f});
    place.At({6.8f, 0, -2.9f}), Props::HangingLamp(place, 2.0f, h);
    place.bake.lamps = {{{6.8f, 2.0f, -2.9f}, LampWarm, 3.5f}};
    place.bake.air = {1.0f, 0.93f, 0.85f};
}
}  // namespace CampLayout
