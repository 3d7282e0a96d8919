#include "engine/core/time.h"

#include "engine/runtime.h"

namespace Engine {

void Clock::BeginFrame(double realDelta, double wallNow) {
    if (realDelta < 0) realDelta = 0;
    ++frame_;
    wallTime_ = wallNow;
    unscaledDelta_ = static_cast<float>(realDelta);
    unscaledTime_ += realDelta;
    // The game step is capped so that a stall does not fling things through walls.
    double capped = realDelta < MaximumStep ? realDelta : MaximumStep;
    delta_ = static_cast<float>(capped * scale_);
    time_ += static_cast<double>(delta_);
    fixedAccumulator_ += static_cast<double>(delta_);
}

int Clock::TakeFixedSteps() {
    // A little slack keeps 50 steps a second at exactly 1/50 s frames.
    int steps = 0;
    while (fixedAccumulator_ + 1e-7 >= FixedStep) {
        fixedAccumulator_ -= FixedStep;
        ++steps;
    }
    return steps;
}

float Time::Now() {
    return Runtime::Current().GetClock().Time();
}
float Time::Delta() {
    return Runtime::Current().GetClock().DeltaTime();
}
float Time::Unscaled() {
    return Runtime::Current().GetClock().UnscaledTime();
}
float Time::UnscaledDelta() {
    return Runtime::Current().GetClock().UnscaledDeltaTime();
}
double Time::Wall() {
    return Runtime::Current().GetClock().WallTime();
}
float Time::Scale() {
    return Runtime::Current().GetClock().TimeScale();
}
void Time::SetScale(float scale) {
    Runtime::Current().GetClock().SetTimeScale(scale);
}
int64_t Time::Frame() {
    return Runtime::Current().GetClock().FrameCount();
}

}  // namespace Engine
