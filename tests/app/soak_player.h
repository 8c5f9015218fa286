// A seeded random player: every call to `Step` it does one thing a person at the game might do, through
// the host's events and the input devices only. Most of the time it walks to where the shift happens (the
// bench, the pile, the sacks, the channel), looking there with the mouse or the right stick; in between it
// presses keys and buttons, moves sticks and fingers, resizes the window and loses and regains focus.
#pragma once

#include "engine/core/math.h"
#include "engine/input/input_system.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class SoakPlayer {
public:
    SoakPlayer(InputSystem& input, uint64_t seed);

    /// One action; returns the frames to run before the next one.
    int Step();
    /// Lets go of every key, button, stick and finger it holds.
    void LetGo();
    /// What it did last, for the message of a failure.
    const std::string& LastAction() const { return _last; }
    std::mt19937_64& Random() { return _random; }

private:
    struct HeldKey {
        uint16_t key;
        int framesLeft;
    };

    int WalkToAPlace();
    int Steer(const Vec3& target);
    int PressKey();
    int MoveMouse();
    int ClickMouse();
    int MovePad();
    int PressPadButton();
    int Touch();
    int Resize();
    int ChangeFocus();
    void ReleaseDueKeys(int frames);
    DeviceId Device(std::string_view name) const;
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

    InputSystem& _input;
    std::mt19937_64 _random;
    DeviceId _pad;
    std::vector<HeldKey> _held;
    std::vector<int64_t> _fingers;
    int64_t _nextFinger = 1;
    Vec3 _target{0};
    int _walkFramesLeft = 0;
    IVec2 _window{1280, 720};
    std::string _last;
};
