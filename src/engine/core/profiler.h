// Named timing samples for finding where a frame's time goes. `ProfileScope sample("Pile.Draw");` adds
// the time until the end of its scope to that name's figures, for the frame under way and for the whole
// run; a debug print reads them back. A scope costs two clock reads and a look-up. Main thread only; a
// name nested inside itself is counted at each level.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ProfileScope {
public:
    /// `name` must live as long as the program: a string literal.
    explicit ProfileScope(const char* name);
    ~ProfileScope();
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

private:
    size_t _slot;
    std::chrono::steady_clock::time_point _start;
};

namespace Profiler {

/// The figures of one name.
struct Sample {
    const char* name;
    uint64_t frameCount = 0;  ///< Scopes in the last finished frame.
    int64_t frameNanoseconds = 0;
    uint64_t totalCount = 0;  ///< Scopes since the start or the last `Reset`.
    int64_t totalNanoseconds = 0;
};

/// Finishes the frame under way: its figures become the last finished frame's.
void EndFrame();
/// Frames finished since the start or the last `Reset`.
uint64_t FrameCount();
/// Every name seen, in the order first seen.
std::vector<Sample> Samples();
/// One line a name: its scopes and milliseconds in the last frame, and its mean milliseconds a frame.
std::string Report();
/// Forgets all figures; the names stay known.
void Reset();

}  // namespace Profiler
