/*
 * Drives the running game with random input, one step at a time: a step either carries on a walk
 * already begun or draws one weighted action, and returns the number of frames it spans. Keys and
 * buttons that are pressed go into a shared list with a countdown, and later steps release them as
 * their frames run out. Keyboard, mouse and pad events are queued on the input system directly,
 * while touches and window changes pass through the engine's host input as SDL events. Every
 * choice draws on the same seeded generator, so adding, removing or reordering a draw changes the
 * whole sequence for a given seed.
 */
#include "soak_player.h"

#include "engine/host/engine.h"
#include "engine/input/gamepad.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/scene/world.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "potatoes/delivery/water_channel_flow.h"
#include "potatoes/peeling/workstation/workstation.h"
#include "potatoes/pile/potato_pile_renderer.h"
#include "potatoes/sacks/patato_sack.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
/// Window sizes in pixels, from a small landscape window to a tall one.
constexpr std::array<IVec2, 6> WindowSizes{
    {{1280, 720}, {800, 600}, {1920, 1080}, {640, 360}, {2560, 1080}, {720, 1280}}};

SDL_Event WindowEvent(uint8_t kind, IVec2 size = {0, 0}) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    event.window.data1 = size.x;
    event.window.data2 = size.y;
    return event;
}

// `at` is a fraction of the window from 0 to 1, as SDL gives touches, not pixels. The touch device
// is the same for every finger, so only the finger id tells them apart.
SDL_Event FingerEvent(uint32_t type, int64_t finger, Vec2 at) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = at.x;
    event.tfinger.y = at.y;
    event.tfinger.pressure = 1;
    return event;
}

/// The places where the shift happens, as the scene has them now.
std::vector<Vec3> Places() {
    World& world = World::Current();
    std::vector<Vec3> places;
    for (const Workstation* bench : Workstation::All()) places.push_back(bench->Owner().Position());
    // A pile without data has no centre to walk to and is passed over.
    for (PotatoPileRenderer* pile : world.FindAll<PotatoPileRenderer>())
        if (const PotatoPileData* data = pile->Store().Data()) places.push_back(data->Center());
    for (const PatatoSack* sack : world.FindAll<PatatoSack>()) places.push_back(sack->Owner().Position());
    for (const WaterChannelFlow* channel : world.FindAll<WaterChannelFlow>())
        places.push_back(channel->Owner().Position());
    return places;
}
}  // namespace

SoakPlayer::SoakPlayer(InputSystem& input, uint64_t seed)
    : _input(input), _random(seed), _pad(input.AddGamepad("Soak pad").Id()) {}

int SoakPlayer::Step() {
    int frames = 0;
    // A walk goes before any new draw, so nothing else is pressed until `Steer` brings the count
    // to zero. Keys held from earlier steps still run out meanwhile.
    if (_walkFramesLeft > 0) {
        frames = Steer(_target);
    } else {
        // Weights: walking to a place first, then the hands, the devices and the window.
        static constexpr std::array<int, 10> Weights{30, 18, 14, 10, 8, 6, 6, 3, 3, 2};
        // The weights add up to 100, so each reads as a percentage: 30 in 100 draws start a walk,
        // 2 in 100 only wait. Their order must match the cases below.
        std::discrete_distribution<int> pick(Weights.begin(), Weights.end());
        switch (pick(_random)) {
            case 0: frames = WalkToAPlace(); break;
            case 1: frames = ClickMouse(); break;
            case 2: frames = PressKey(); break;
            case 3: frames = MoveMouse(); break;
            case 4: frames = MovePad(); break;
            case 5: frames = PressPadButton(); break;
            case 6: frames = Touch(); break;
            case 7: frames = Resize(); break;
            case 8: frames = ChangeFocus(); break;
            default: frames = Between(10, 90), _last = "waits"; break;
        }
    }
    // This runs after the action, so a new press is already charged with this step's frames: a key
    // to be held 3 frames in a step of 5 is released at once.
    ReleaseDueKeys(frames);
    return frames;
}

void SoakPlayer::LetGo() {
    for (const HeldKey& held : _held) _input.Queue(Device("Keyboard"), Keyboard::KeyEvent(Key(held.key), false));
    _held.clear();
    for (const int64_t finger : _fingers)
        Engine::Current().HostInput().Translate(FingerEvent(SDL_FINGERUP, finger, {0.5f, 0.5f}));
    _fingers.clear();
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
        _input.Queue(Device("Mouse"), Mouse::ButtonEvent(button, false));
    _input.Queue(_pad, DeviceEvent::ReleaseAll());
    _walkFramesLeft = 0;
}

int SoakPlayer::WalkToAPlace() {
    const std::vector<Vec3> places = Places();
    // With nowhere to go no walk begins; one frame passes, so that the step still advances.
    if (places.empty()) return 1;
    _target = places[size_t(Between(0, int(places.size()) - 1))] + Vec3(Uniform(-1, 1), 0, Uniform(-1, 1));
    // The count is a time limit as well as the sign of a walk under way, so a player stuck behind
    // something gives up in the end.
    _walkFramesLeft = Between(60, 360);
    // W is not entered in the held list, since its release belongs to the end of the walk in
    // `Steer` and not to a countdown.
    _input.Queue(Device("Keyboard"), Keyboard::KeyEvent(Key::W, true));
    _last = "walks to a place";
    return 1;
}

int SoakPlayer::Steer(const Vec3& target) {
    World& world = World::Current();
    const Player* player = world.Find<Player>();
    const PlayerLook* look = world.Find<PlayerLook>();
    // Matches the two frames returned below. A walk of 60 frames makes at most 29 corrections, and
    // the 30th call ends it.
    _walkFramesLeft -= 2;
    const bool arrived = player && glm::length(Vec2(target.x, target.z) -
                                               Vec2(player->Owner().Position().x, player->Owner().Position().z)) < 1.2f;
    if (!player || !look || arrived || _walkFramesLeft <= 0) {
        _walkFramesLeft = 0;
        _input.Queue(Device("Keyboard"), Keyboard::KeyEvent(Key::W, false));
        return 1;
    }
    const Vec3 to = target - player->Owner().Position();
    const float wanted = glm::degrees(std::atan2(to.x, to.z));
    // Takes the short way round: for a wanted 170 degrees and a yaw of -170 the difference of 340
    // becomes -20, which gives a mouse movement of -10.
    const float error = std::remainder(wanted - look->Yaw(), 360.0f);
    // The look turns by the mouse's pixels times its sensitivity; a share of the error each step converges
    // whatever the sensitivity is, as a person corrects by eye.
    _input.Queue(Device("Mouse"), Mouse::DeltaEvent({std::clamp(error * 0.5f, -30.0f, 30.0f), Uniform(-4, 5)}));
    return 2;
}

int SoakPlayer::PressKey() {
    const uint16_t key = uint16_t(Between(0, KeyCount - 1));
    _input.Queue(Device("Keyboard"), Keyboard::KeyEvent(Key(key), true));
    // The same key may be drawn again while it is down; it then has two entries, and the one that
    // runs out first releases it. Plain keys must stay below 0x4000, because the higher bits mark
    // pad and mouse buttons.
    _held.push_back({key, Between(1, 40)});
    _last = "presses key " + std::to_string(key);
    return Between(1, 6);
}

int SoakPlayer::MoveMouse() {
    const Vec2 delta{Uniform(-120, 120), Uniform(-80, 80)};
    _input.Queue(Device("Mouse"), Mouse::DeltaEvent(delta));
    _input.Queue(Device("Mouse"), Mouse::PositionEvent({Uniform(0, float(_window.x)), Uniform(0, float(_window.y))}));
    if (Between(0, 4) == 0) _input.Queue(Device("Mouse"), Mouse::ScrollEvent({0, float(Between(-2, 2))}));
    _last = "moves the mouse";
    return Between(1, 4);
}

int SoakPlayer::ClickMouse() {
    const MouseButton button = Between(0, 3) == 0 ? MouseButton::Right : MouseButton::Left;
    const int hold = Between(1, 120);
    _input.Queue(Device("Mouse"), Mouse::ButtonEvent(button, true));
    // The movements follow the press in the queue, so the button is already down when they come,
    // as in a drag.
    for (int i = 0; i < 3; ++i) _input.Queue(Device("Mouse"), Mouse::DeltaEvent({Uniform(-20, 20), Uniform(-20, 20)}));
    // Bit 0x8000 marks a mouse button and the low byte holds which one: button 1 is stored as
    // 0x8001.
    _held.push_back({uint16_t(0x8000 | int(button)), hold});
    _last = std::string(button == MouseButton::Right ? "right" : "left") + " mouse held";
    return Between(1, 4);
}

int SoakPlayer::MovePad() {
    const GamepadAxis axis = GamepadAxis(Between(0, GamepadAxisCount - 1));
    // One draw in four puts the axis back to zero. Triggers range from 0 to 1 and the other axes
    // from -1 to 1, which relies on the triggers coming last in the enumeration.
    const float value = Between(0, 3) == 0 ? 0.0f : Uniform(axis >= GamepadAxis::LeftTrigger ? 0.0f : -1.0f, 1.0f);
    _input.Queue(_pad, Gamepad::AxisEvent(axis, value));
    _last = "moves pad axis " + std::to_string(int(axis));
    return Between(1, 30);
}

int SoakPlayer::PressPadButton() {
    const GamepadButton button = GamepadButton(Between(0, GamepadButtonCount - 1));
    _input.Queue(_pad, Gamepad::ButtonEvent(button, true));
    _held.push_back({uint16_t(0x4000 | int(button)), Between(1, 30)});
    _last = "presses pad button " + std::to_string(int(button));
    return Between(1, 4);
}

int SoakPlayer::Touch() {
    InputEvents& host = Engine::Current().HostInput();
    const Vec2 at{Uniform(0, 1), Uniform(0, 1)};
    // At most three fingers are down. With one or two down, a third of the draws add another, two
    // ninths lift one and four ninths move one.
    if (_fingers.empty() || (_fingers.size() < 3 && Between(0, 2) == 0)) {
        _fingers.push_back(_nextFinger++);
        host.Translate(FingerEvent(SDL_FINGERDOWN, _fingers.back(), at));
        _last = "puts a finger down";
    } else if (Between(0, 2) == 0) {
        const size_t index = size_t(Between(0, int(_fingers.size()) - 1));
        host.Translate(FingerEvent(SDL_FINGERUP, _fingers[index], at));
        _fingers.erase(_fingers.begin() + std::ptrdiff_t(index));
        _last = "lifts a finger";
    } else {
        host.Translate(FingerEvent(SDL_FINGERMOTION, _fingers[size_t(Between(0, int(_fingers.size()) - 1))], at));
        _last = "moves a finger";
    }
    return Between(1, 10);
}

int SoakPlayer::Resize() {
    // Kept because `MoveMouse` draws its pointer positions within this size.
    _window = WindowSizes[size_t(Between(0, int(WindowSizes.size()) - 1))];
    Engine::Current().HostInput().Translate(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, _window));
    Engine::Current().SetScreen(_window, 96);
    _last = "resizes the window to " + std::to_string(_window.x) + "x" + std::to_string(_window.y);
    return Between(1, 10);
}

int SoakPlayer::ChangeFocus() {
    InputEvents& host = Engine::Current().HostInput();
    host.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // Losing focus lets go of everything the host knows of, a connected pad too; what is held here goes
    // with it.
    _input.Queue(_pad, DeviceEvent::ReleaseAll());
    _held.clear();
    _fingers.clear();
    // Without this the next step would go on steering with W no longer down.
    _walkFramesLeft = 0;
    host.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    _last = "loses and regains focus";
    return Between(1, 30);
}

void SoakPlayer::ReleaseDueKeys(int frames) {
    for (HeldKey& held : _held) {
        held.framesLeft -= frames;
        if (held.framesLeft > 0) continue;
        if (held.key & 0x8000)
            _input.Queue(Device("Mouse"), Mouse::ButtonEvent(MouseButton(held.key & 0xff), false));
        else if (held.key & 0x4000)
            _input.Queue(_pad, Gamepad::ButtonEvent(GamepadButton(held.key & 0xff), false));
        else
            _input.Queue(Device("Keyboard"), Keyboard::KeyEvent(Key(held.key), false));
    }
    // Removed only after the loop, which must not change the list it walks through.
    std::erase_if(_held, [](const HeldKey& held) { return held.framesLeft <= 0; });
}

DeviceId SoakPlayer::Device(std::string_view name) const {
    // Looked up by name at each call; the id is 0 when there is no such device.
    const InputDevice* device = _input.FindDevice(name);
    return device ? device->Id() : 0;
}
