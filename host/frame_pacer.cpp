#include "host/frame_pacer.h"

#include <SDL.h>

#include <algorithm>

namespace Host {

FramePacer::FramePacer(int framesPerSecond)
    : frequency_(SDL_GetPerformanceFrequency()),
      period_(frequency_ / static_cast<uint64_t>(std::max(framesPerSecond, 1))) {
    Reset();
}

uint64_t FramePacer::Now() const {
    return SDL_GetPerformanceCounter();
}

void FramePacer::Reset() {
    last_ = Now();
    deadline_ = last_ + period_;
}

double FramePacer::Wait() {
    uint64_t now = Now();
    if (now < deadline_) {
        // SDL_Delay may oversleep by a millisecond or so; the next deadline
        // stays on the grid, so the rate holds on average.
        SDL_Delay(static_cast<Uint32>((deadline_ - now) * 1000 / frequency_));
        now = Now();
    }
    // A frame that ran late starts a fresh grid rather than rushing to catch up.
    deadline_ = now > deadline_ + period_ ? now + period_ : deadline_ + period_;
    double elapsed = static_cast<double>(now - last_) / static_cast<double>(frequency_);
    last_ = now;
    return elapsed;
}

}  // namespace Host
