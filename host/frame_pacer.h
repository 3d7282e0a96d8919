#pragma once
// FramePacer: keeps a target frame rate without spinning. Each call sleeps
// until the next frame's deadline and says how much real time the frame took.

#include <cstdint>

namespace Host {

class FramePacer {
public:
    explicit FramePacer(int framesPerSecond);
    /// Sleeps to the next deadline; returns the real seconds since the last call.
    double Wait();
    /// Starts afresh, as after a stretch with no frames.
    void Reset();

private:
    uint64_t Now() const;
    uint64_t frequency_, period_;
    uint64_t deadline_, last_;
};

}  // namespace Host
