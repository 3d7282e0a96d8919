#pragma once
// The three clocks of a run. Game time is scaled and capped, and constant
// within a frame; unscaled time ignores the scale; wall time is real time, or
// simulated frame by frame when headless. All come from the host.

#include <cstdint>

namespace Engine {

class Clock {
public:
    static constexpr float FixedStep = 0.02f;
    static constexpr float MaximumStep = 1.0f / 3.0f;

    /// Advances by one frame of the given real duration.
    void BeginFrame(double realDelta, double wallNow);

    float Time() const { return static_cast<float>(time_); }
    double TimeExact() const { return time_; }
    float DeltaTime() const { return inFixedStep_ ? FixedStep : delta_; }
    float UnscaledTime() const { return static_cast<float>(unscaledTime_); }
    float UnscaledDeltaTime() const { return unscaledDelta_; }
    double WallTime() const { return wallTime_; }
    float TimeScale() const { return scale_; }
    void SetTimeScale(float s) { scale_ = s < 0 ? 0 : s; }
    int64_t FrameCount() const { return frame_; }

    /// Fixed steps to run this frame, carrying the remainder over.
    int TakeFixedSteps();
    void SetInFixedStep(bool v) { inFixedStep_ = v; }

private:
    double time_ = 0, unscaledTime_ = 0, wallTime_ = 0;
    float delta_ = 0, unscaledDelta_ = 0;
    double fixedAccumulator_ = 0;
    float scale_ = 1;
    int64_t frame_ = 0;
    bool inFixedStep_ = false;
};

/// The running engine's clocks, for game code.
struct Time {
    static float Now();
    static float Delta();
    static float Unscaled();
    static float UnscaledDelta();
    static double Wall();
    static float Scale();
    static void SetScale(float scale);
    static int64_t Frame();
};

}  // namespace Engine
