// Catches the log lines written while it lives, so that a test can tell what was warned about.
#pragma once

#include "engine/core/log.h"

#include <string>
#include <vector>

class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture() {
        Log::SetSink([this](LogLevel level, std::string_view text) { _lines.push_back({level, std::string(text)}); });
    }
    ~LogCapture() { Log::ResetSink(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    int Count(LogLevel level) const {
        int count = 0;
        for (const Line& line : _lines) count += line.level == level;
        return count;
    }
    /// Every line at `level`, one after another, for a failure message.
    std::string Text(LogLevel level) const {
        std::string text;
        for (const Line& line : _lines)
            if (line.level == level) text += line.text + "\n";
        return text;
    }
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
};
