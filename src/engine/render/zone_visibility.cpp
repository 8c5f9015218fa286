/*
 * Finds which rooms a view reaches by spreading screen rectangles from the eye's room through
 * openings. SetRooms gives the layout; Update then seeds the eye's room with the whole picture and
 * works off a queue, in which Through cuts a rectangle to an opening and Grow merges it into the
 * room behind. Rooms that gained a rectangle queue up again, since more may now show through them.
 * MaySee and Narrowed answer from the rectangles and frustums of the last Update.
 */
#include "engine/render/zone_visibility.h"

#include <limits>

namespace {
// Rectangles hold x0, y0, x1, y1 after the division by w. Unseen is turned inside out, so the test
// in Reached fails for it.
constexpr Vec4 Whole{-1, -1, 1, 1};
constexpr Vec4 Unseen{1, 1, -1, -1};
/// Clip-space w below which a corner counts as level with the eye or behind it.
constexpr float NearW = 1e-4f;

/// Carries a rectangle of clip space onto the whole of it, so that a view's planes close in on it.
Mat4 Narrowing(const Vec4& rect) {
    // For x from 0 to 1 the scale is 2 and the shift -1, so 0 goes to -1 and 1 stays at 1. The
    // rectangle must have some width and height, or this divides by zero.
    Mat4 m(1);
    m[0][0] = 2 / (rect.z - rect.x);
    m[3][0] = -(rect.x + rect.z) / (rect.z - rect.x);
    m[1][1] = 2 / (rect.w - rect.y);
    m[3][1] = -(rect.y + rect.w) / (rect.w - rect.y);
    return m;
}
}  // namespace

void ZoneVisibility::SetRooms(std::vector<VisibilityRoom> rooms, std::vector<VisibilityOpening> openings) {
    _rooms = std::move(rooms);
    _openings = std::move(openings);
    _rects.assign(_rooms.size(), Whole);
    _frustums.assign(_rooms.size(), Frustum{});
    // With no eye room, all rooms count as reached until the next Update.
    _eyeRoom = NoRoom;
}

int ZoneVisibility::RoomAt(const Vec3& point) const {
    int best = NoRoom;
    float smallest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < _rooms.size(); ++i) {
        const Bounds& box = _rooms[i].box;
        const Vec3 size = box.max - box.min;
        // The smallest volume wins, so a closet inside a hall's box is its own room. Between equal
        // volumes the earlier one stays.
        if (!box.Contains(point) || size.x * size.y * size.z >= smallest) continue;
        smallest = size.x * size.y * size.z;
        best = static_cast<int>(i);
    }
    return best;
}

bool ZoneVisibility::Reached(int room) const {
    if (_eyeRoom == NoRoom) return true;
    const Vec4& rect = _rects.at(static_cast<size_t>(room));
    return rect.x < rect.z && rect.y < rect.w;
}

void ZoneVisibility::Update(const CameraView& camera, IVec2 surface) {
    const Mat4 viewProjection = camera.ViewProjection(surface);
    const Frustum whole = Frustum::FromMatrix(viewProjection);
    _frustums.assign(_rooms.size(), whole);
    // Must be set before Grow runs, because Reached takes any room as seen while there is no eye
    // room.
    _eyeRoom = RoomAt(camera.position);
    _rects.assign(_rooms.size(), _eyeRoom == NoRoom ? Whole : Unseen);
    if (_eyeRoom == NoRoom) return;
    _entered.assign(_rooms.size(), false);
    std::vector<int> queue;
    Grow(_eyeRoom, Whole, true, queue);
    // Each step widens a room's rectangle or ends a branch; the cap only guards against rounding.
    for (size_t steps = 0; !queue.empty() && steps < 64 * _rooms.size(); ++steps) {
        const int room = queue.back();
        queue.pop_back();
        // A copy, since the Grow calls below may widen the stored rectangle.
        const Vec4 rect = _rects[static_cast<size_t>(room)];
        for (const int seen : _rooms[static_cast<size_t>(room)].alwaysSees) Grow(seen, rect, false, queue);
        // A room seen from outside shows nothing through its own openings that its walls would not hide.
        if (!_entered[static_cast<size_t>(room)]) continue;
        for (const VisibilityOpening& opening : _openings)
            if (opening.from == room) Through(opening, rect, viewProjection, queue);
    }
    // Frustums wait until the rectangles are final. Rooms seen through the whole picture keep the
    // plain view.
    for (size_t i = 0; i < _rooms.size(); ++i)
        if (Reached(static_cast<int>(i)) && _rects[i] != Whole)
            _frustums[i] = Frustum::FromMatrix(Narrowing(_rects[i]) * viewProjection);
}

void ZoneVisibility::Grow(int room, const Vec4& rect, bool entered, std::vector<int>& queue) {
    if (room < 0 || static_cast<size_t>(room) >= _rooms.size()) return;
    const auto at = static_cast<size_t>(room);
    Vec4& have = _rects[at];
    const bool reached = Reached(room);
    // Merging gives the box around both parts: doorways at x -0.5 to -0.2 and 0.3 to 0.6 make -0.5
    // to 0.6, gap included.
    const Vec4 grown =
        reached ? Vec4(glm::min(Vec2(have), Vec2(rect)), glm::max(Vec2(have.z, have.w), Vec2(rect.z, rect.w))) : rect;
    // A room so far seen only from outside must be queued when first entered, even if its
    // rectangle stays the same, because its openings have not been followed yet.
    const bool enters = entered && !_entered[at];
    // Nothing new ends the branch, which stops two rooms with openings into each other from
    // queueing for ever.
    if (reached && grown == have && !enters) return;
    have = grown;
    _entered[at] = _entered[at] || entered;
    queue.push_back(room);
}

void ZoneVisibility::Through(const VisibilityOpening& opening, const Vec4& rect, const Mat4& viewProjection,
                             std::vector<int>& queue) {
    // The opening in clip space, cut back to the part in front of the eye, then its rectangle on screen.
    std::array<Vec4, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = viewProjection * Vec4(opening.corners[i], 1);
    Vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    const auto take = [&](const Vec4& clip) {
        low = glm::min(low, Vec2(clip) / clip.w);
        high = glm::max(high, Vec2(clip) / clip.w);
    };
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec4& a = corners[i];
        const Vec4& b = corners[(i + 1) % corners.size()];
        if (a.w > NearW) take(a);
        // An edge that crosses the limit adds its crossing point, since dividing by a w near or
        // below zero would throw corners to the wrong place. From w 1 to w -1 that is about
        // halfway along.
        if ((a.w > NearW) != (b.w > NearW)) take(a + (b - a) * ((NearW - a.w) / (b.w - a.w)));
    }
    // No point was taken: the whole opening lies behind the eye.
    if (low.x > high.x) return;
    // Only the overlap with the part already seen goes on, so each further opening can only narrow
    // the view.
    const Vec4 narrowed(glm::max(low, Vec2(rect)), glm::min(high, Vec2(rect.z, rect.w)));
    if (narrowed.x >= narrowed.z || narrowed.y >= narrowed.w) return;
    Grow(opening.to, narrowed, true, queue);
}

bool ZoneVisibility::MaySee(int room, const Bounds& bounds, const Frustum& view) const {
    if (_eyeRoom == NoRoom || room == EveryRoom) return view.Intersects(bounds);
    // Things without a room are placed by the middle of their box; if that lies in no room either,
    // the whole view decides.
    if (room == NoRoom) room = RoomAt(bounds.Center());
    if (room == NoRoom || static_cast<size_t>(room) >= _rooms.size()) return view.Intersects(bounds);
    return Reached(room) && _frustums[static_cast<size_t>(room)].Intersects(bounds);
}

const Frustum* ZoneVisibility::Narrowed(int room, const Bounds& bounds) const {
    if (_eyeRoom == NoRoom || room == EveryRoom) return nullptr;
    if (room == NoRoom) room = RoomAt(bounds.Center());
    if (room == NoRoom || static_cast<size_t>(room) >= _rooms.size() || !Reached(room)) return nullptr;
    // The pointer leads into _frustums, which SetRooms and Update fill anew, so it should not be
    // kept across them.
    return _rects[static_cast<size_t>(room)] == Whole ? nullptr : &_frustums[static_cast<size_t>(room)];
}
