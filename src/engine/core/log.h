// The log: one line an entry on standard error, beginning "info: ", "warning: " or "error: ".
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

namespace Log {

/// Where entries go; standard error unless a test captures them.
using Sink = std::function<void(LogLevel, std::string_view)>;
void SetSink(Sink sink);
void ResetSink();

void Write(LogLevel level, std::string_view message);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Booleans as the log prints them: "True" or "False".
inline const char* Bool(bool value) { return value ? "True" : "False"; }

std::string_view Prefix(LogLevel level);

}  // namespace Log
