// Collects what the log says during a test, each line with its level prefix.
#pragma once

#include "engine/core/log.h"

#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture() {
        Log::SetSink([this](LogLevel level, std::string_view line) {
            lines.push_back(std::string(Log::Prefix(level)) + std::string(line));
        });
    }
    ~LogCapture() { Log::ResetSink(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The lines that begin with "warning: " or "error: ".
    std::vector<std::string> Problems() const {
        std::vector<std::string> problems;
        for (const std::string& line : lines) {
            if (line.rfind("info: ", 0) != 0) problems.push_back(line);
        }
        return problems;
    }
    /// How many lines were logged at `level`.
    int Count(LogLevel level) const {
        int count = 0;
        for (const std::string& line : lines) count += line.rfind(Log::Prefix(level), 0) == 0;
        return count;
    }
    bool Contains(std::string_view text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;
};
