// The outcome of an operation that may fail through no fault of the program (a full disk, a broken file):
// either its value or a message saying what went wrong. Failures travel as values and are never thrown.
#pragma once

#include <string>
#include <utility>
#include <variant>

/// A failure's message; converts to any `Result`, as in `return Failure{"the disk is full"};`.
struct Failure {
    std::string message;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : _state(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : _state(std::in_place_index<1>, std::move(failure.message)) {}

    /// No conversion to bool: `if (files.Exists(path))` would test the look, not the answer.
    bool Ok() const { return _state.index() == 0; }

    /// The value; only when `Ok()`.
    const T& Value() const& { return std::get<0>(_state); }
    T& Value() & { return std::get<0>(_state); }
    T&& Value() && { return std::get<0>(std::move(_state)); }
    T ValueOr(T fallback) const& { return Ok() ? Value() : std::move(fallback); }

    /// What went wrong; empty when `Ok()`.
    const std::string& Error() const {
        static const std::string none;
        return Ok() ? none : std::get<1>(_state);
    }

private:
    std::variant<T, std::string> _state;
};

/// Success without a value, or a failure's message.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : _error(std::move(failure.message)), _failed(true) {}

    bool Ok() const { return !_failed; }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return _error; }

private:
    std::string _error;
    bool _failed = false;
};

using Status = Result<void>;
