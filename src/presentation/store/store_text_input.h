// The store platform's on-screen text entry: unavailable, so callers fall back to their own.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class StoreTextInput {
public:
    static constexpr bool Available = false;

    /// False, and neither callback is ever called.
    static bool TryOpen(std::string_view, std::string_view, int, const std::function<void(std::string)>&,
                        const std::function<void()>&) {
        return false;
    }
};
