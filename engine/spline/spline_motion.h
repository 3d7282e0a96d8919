#pragma once
// How a point travelling along a spline moves on from one distance to the
// next: round and round a closed spline, and at the ends of an open one as
// its end mode says.

namespace Engine {

/// What a follower does at the ends of an open spline.
enum class SplineEndMode {
    Stop,      // halts at the end it reaches
    Loop,      // jumps to the other end and goes on
    PingPong,  // turns back
};

struct SplineStep {
    float distance = 0;
    bool reversed = false;    // a ping-pong end turned it round
    bool reachedEnd = false;  // a Stop end halted it
};

/// From distance, move by delta (negative: backward) on a spline of the given
/// length. A closed spline wraps both ways, whatever the end mode.
SplineStep AdvanceAlongSpline(float distance, float delta, float length, bool closed, SplineEndMode mode);

/// A distance brought into [0, length): wrapped both ways.
float WrapDistance(float distance, float length);

}  // namespace Engine
