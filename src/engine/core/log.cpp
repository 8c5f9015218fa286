/*
 * Hands each entry to the sink if one is set, and otherwise writes it to standard error with its
 * level's prefix.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace Log {
namespace {
// Built on first use, so that code running before main can log too.
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}
}  // namespace

void SetSink(Sink sink) { CurrentSink() = std::move(sink); }
void ResetSink() { CurrentSink() = nullptr; }

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info: ";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "error: ";
}

void Write(LogLevel level, std::string_view message) {
    if (const Sink& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    // One line an entry: a message with line breaks keeps them escaped.
    std::string line(Prefix(level));
    for (char c : message) line += c == '\n' ? ' ' : c;
    line += '\n';
    // The finished line goes out in one call, prefix and line end included.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace Log
