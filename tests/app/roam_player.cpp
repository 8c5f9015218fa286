#include "roam_player.h"

#include "engine/scene/world.h"
#include "frame/player/player.h"
#include "potatoes/hand/potato_attractor.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/sacks/patato_sack.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
/// A place on the camp's floors (y is ignored: the feet find the floor) and the spots that a straight walk
/// reaches from it. Some ways cross the water channel, whose sides only a jump clears.
struct Spot {
    const char* name;
    Vec3 at;
    std::vector<int> ways;
};

const std::vector<Spot> Spots{
    {"the office", {0, 0, 3.2f}, {1, 2, 3}},
    {"the office by the bunk", {-0.9f, 0, 4.2f}, {0, 2, 3}},
    {"the office by the stove", {1.2f, 0, 3.8f}, {0, 1, 3}},
    {"the office door", {1.6f, 0, 3.55f}, {0, 1, 2, 4}},
    {"the hall door", {3.4f, 0, 3.55f}, {3, 5, 11}},
    {"the hall by its west wall", {3.4f, 0, 1.6f}, {4, 6}},
    {"the sacks", {4.9f, 0, 0.4f}, {5, 7, 9}},
    {"the middle of the hall", {7.6f, 0, 0.2f}, {6, 8, 9, 15}},
    {"the basin", {9.2f, 0, 2.2f}, {7}},
    {"the booth's shutter", {6.8f, 0, -1.0f}, {6, 7, 10}},
    {"the booth", {6.8f, 0, -2.55f}, {9}},
    {"the yard shutter, inside", {4.4f, 0, 4.5f}, {4, 12, 13}},
    {"the yard shutter", {4.6f, 0, 5.4f}, {11, 16}},
    {"behind the bench", {7.4f, 0, 4.9f}, {11, 14}},
    {"the hall's shelves", {11.3f, 0, 4.6f}, {13, 15}},
    {"the hall's crates", {11.0f, 0, -0.6f}, {14, 7}},
    {"the yard by the shutter", {4.6f, 0, 7.6f}, {12, 17, 23, 24}},
    {"the office window", {0, 0, 7.8f}, {16, 18}},
    {"the west fence", {-4.0f, 0, 14}, {17, 19, 24}},
    {"the north-west corner", {-3.5f, 0, 31}, {18, 20}},
    {"the north fence", {10, 0, 33}, {19, 21, 25}},
    {"the watchtower", {19, 0, 29}, {20, 22}},
    {"the east fence", {21, 0, 18}, {21, 23, 25, 26}},
    {"the south-east corner", {17, 0, 8.5f}, {16, 22, 26}},
    {"the foot of the pile", {7.2f, 0, 15.6f}, {16, 18, 25, 26}},
    {"the top of the pile", {9, 0, 21}, {20, 22, 24}},
    {"the channel's start", {11.5f, 0, 13}, {22, 23, 24}},
};

/// Metres from the eye that the hand reaches for a potato, a little inside its capture range.
constexpr float Reach = 3.5f;
constexpr float MaxTurnPerFrame = 12;  ///< Degrees a frame, as a hand moves a mouse.
/// Points worth a throw besides the walls about: the pile's top and the channel's water, inside and out.
const Vec3 Targets[] = {{9, 2.4f, 21}, {10, 0.24f, 12}, {10, 0.24f, 3}, {10, 0.24f, -1.2f}};

float FloorDistance(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
}  // namespace

RoamPlayer::RoamPlayer(Steering& steer, KeyboardMouseHands& keys, World& world, std::function<void(int)> run,
                       uint64_t seed)
    : _steer(steer), _keys(keys), _world(world), _run(std::move(run)), _random(seed) {}

std::string RoamPlayer::LastErrand() const {
    return fmt::format("at {}, going to {}: {}", Spots[size_t(_spot)].name,
                       _route.empty() ? "nowhere" : Spots[size_t(_route.back())].name, _last);
}

void RoamPlayer::Errand() {
    const PotatoAttractor& hand = *_world.Find<PotatoAttractor>();
    if (_route.empty()) PlanRoute(Between(0, static_cast<int>(Spots.size()) - 1));
    if (_route.empty()) return;
    const int next = _route.front();
    _route.erase(_route.begin());
    Walk(next);
    if (hand.InFlightCount() > 0) {
        _last = "throwing a potato carried here";
        _steer.AimAt(_steer.Eye() + ThrowDirection() * 5.0f);
        Throw();
    }
    TearNearestSack();
    for (int tries = Between(1, 4); tries > 0 && hand.InFlightCount() == 0; --tries)
        if (!ThrowNearestPotato()) break;
    if (Chance(0.3f)) LookRound();
}

void RoamPlayer::PlanRoute(int goal) {
    // Breadth first over the ways, so that a far spot is reached as surely as a near one.
    std::vector<int> from(Spots.size(), -1);
    std::vector<int> queue{_spot};
    from[size_t(_spot)] = _spot;
    for (size_t head = 0; head < queue.size(); ++head)
        for (int way : Spots[size_t(queue[head])].ways)
            if (from[size_t(way)] < 0) {
                from[size_t(way)] = queue[head];
                queue.push_back(way);
            }
    _route.clear();
    for (int at = goal; from[size_t(at)] >= 0 && at != _spot; at = from[size_t(at)]) _route.insert(_route.begin(), at);
}

void RoamPlayer::LetGo() {
    for (Key key : {Key::W, Key::LeftShift, Key::Space}) _keys.HoldKey(key, false);
    for (MouseButton button : {MouseButton::Left, MouseButton::Right}) _keys.HoldButton(button, false);
}

void RoamPlayer::Walk(int to) {
    _last = fmt::format("walking from {}", Spots[_spot].name);
    const bool sprint = Chance(0.3f);
    if (sprint) _keys.HoldKey(Key::LeftShift, true);
    const bool reached = _steer.WalkTo(Spots[to].at, 0.25f, 900);
    if (sprint) _keys.HoldKey(Key::LeftShift, false);
    if (!reached) {
        // A way that crosses the channel's sides, or a potato or sack underfoot: hop and go on.
        _last = fmt::format("hopping on from {}", Spots[_spot].name);
        for (int hop = 0; hop < 4 && FloorDistance(_steer.Feet(), Spots[to].at) > 0.55f; ++hop) {
            _keys.HoldKey(Key::W, true);
            _keys.TapKey(Key::Space);
            _keys.HoldKey(Key::W, false);
            _steer.WalkTo(Spots[to].at, 0.25f, 240);
        }
    }
    ++_visits;
    const Vec3 feet = _steer.Feet();
    if (FloorDistance(feet, Spots[to].at) < 0.6f) {
        _spot = to;
        return;
    }
    // Stopped short: the next walk starts from the spot nearest to where the player stands.
    _route.clear();
    _spot = static_cast<int>(std::min_element(Spots.begin(), Spots.end(),
                                              [&](const Spot& a, const Spot& b) {
                                                  return FloorDistance(a.at, feet) < FloorDistance(b.at, feet);
                                              }) -
                             Spots.begin());
}

void RoamPlayer::LookRound() {
    _last = fmt::format("looking round at {}", Spots[_spot].name);
    const float yaw = Uniform(-180, 180) * Math::DegToRad, pitch = Uniform(-40, 40) * Math::DegToRad;
    const Vec3 direction(std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    _steer.AimAt(_steer.Eye() + direction * 4.0f, 40);
}

void RoamPlayer::TearNearestSack() {
    PatatoSack* nearest = nullptr;
    for (PatatoSack* sack : _world.FindAll<PatatoSack>()) {
        const float d = FloorDistance(sack->Owner().Position(), _steer.Feet());
        if (!sack->IsRipped() && !sack->IsRipping() && d < 2.5f &&
            (!nearest || d < FloorDistance(nearest->Owner().Position(), _steer.Feet())))
            nearest = sack;
    }
    if (!nearest) return;
    _last = fmt::format("tearing {}", nearest->Owner().Name());
    _steer.AimAt(nearest->Owner().Position() + Vec3(0, 0.3f, 0));
    _keys.TapKey(Key::E);
    _run(180);
}

bool RoamPlayer::ThrowNearestPotato() {
    std::vector<PotatoInstance*> near;
    for (PotatoInstance* potato : PotatoInstance::All())
        if (PotatoPuller::IsPullable(potato) && glm::distance(potato->Owner().Position(), _steer.Eye()) < Reach)
            near.push_back(potato);
    if (near.empty()) return false;
    PotatoInstance* potato = near[Between(0, static_cast<int>(near.size()) - 1)];
    _last = fmt::format("pulling a potato at {}", Spots[_spot].name);
    const PotatoAttractor& hand = *_world.Find<PotatoAttractor>();
    _steer.AimAt(potato->Owner().Position());
    _keys.HoldButton(MouseButton::Left, true);
    for (int frame = 0; frame < 90 && hand.InFlightCount() == 0; ++frame) {
        _steer.AimAt(potato->Owner().Position(), 1);
        _run(1);
    }
    if (hand.InFlightCount() == 0) {
        _keys.HoldButton(MouseButton::Left, false);
        return true;
    }
    // Now and then the potato is carried to the next spot and thrown there.
    if (Chance(0.3f)) return true;
    _steer.AimAt(_steer.Eye() + ThrowDirection() * 5.0f);
    const bool jump = Chance(0.35f);
    if (jump) {
        // From the top of a jump a throw reaches ledges and ceilings that one from the floor does not.
        _keys.TapKey(Key::Space);
        _steer.AimAt(_steer.Eye() + ThrowDirection() * 5.0f, 16);
    }
    _last = fmt::format("throwing a potato at {}{}", Spots[_spot].name, jump ? " from a jump" : "");
    Throw();
    return true;
}

void RoamPlayer::Throw() {
    // The rotate button throws what the hand holds at the next physics step; the pull is let go after it.
    const PotatoAttractor& hand = *_world.Find<PotatoAttractor>();
    _keys.HoldButton(MouseButton::Right, true);
    _run(1);
    _keys.HoldButton(MouseButton::Right, false);
    for (int frame = 0; frame < 12 && hand.InFlightCount() > 0; ++frame) _run(1);
    _keys.HoldButton(MouseButton::Left, false);
    _run(1);
    ++_throws;
}

Vec3 RoamPlayer::ThrowDirection() {
    const Vec3 eye = _steer.Eye();
    if (Chance(0.3f)) {
        const Vec3& target = Targets[Between(0, static_cast<int>(std::size(Targets)) - 1)];
        if (glm::distance(target, eye) < 9) return glm::normalize(target - eye);
    }
    // Mostly upward and outward: at the walls and the ceiling, the roofs and ledges above.
    const float yaw = Uniform(-180, 180) * Math::DegToRad, pitch = Uniform(-75, 25) * Math::DegToRad;
    return {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}
