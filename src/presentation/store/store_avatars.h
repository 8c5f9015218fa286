// The store platform's player pictures and names: there are none, and `Changed` is never raised.
#pragma once

#include "engine/core/event.h"

#include <cstdint>
#include <optional>
#include <string>

class Sprite;

class StoreAvatars {
public:
    static constexpr uint64_t LocalId = 0;

    static std::optional<std::string> Name(uint64_t) { return std::nullopt; }
    static const Sprite* Avatar(uint64_t, bool) { return nullptr; }
    /// Subscribing works, but no handler is ever called.
    static Event<uint64_t>& Changed() { return s_changed; }

private:
    static inline Event<uint64_t> s_changed;
};
