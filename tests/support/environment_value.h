// Sets an environment variable, or unsets it with a null value, for one test, and puts the old value
// back afterwards.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        Set(value);
    }
    ~EnvironmentValue() { Set(_old ? _old->c_str() : nullptr); }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

    void Set(const char* value) { value ? ::setenv(_name, value, 1) : ::unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

/// The number in the environment variable `name`, or `fallback` when it is unset or empty: how a long run
/// is given another length or seed.
inline double EnvironmentNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtod(text, nullptr) : fallback;
}
