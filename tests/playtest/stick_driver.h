#pragma once
// StickDriver: the playtest's finger. It holds and drags the on-screen stick
// toward a world direction, read through the gameplay camera the way the
// empty-handed state reads the stick, and taps the screen. Every act is a
// pointer event handed to the input system before a frame.

#include "engine/maths/maths.h"

namespace Playtest {

class StickDriver {
public:
    /// Where the stick finger lands, in screen pixels from the lower left.
    explicit StickDriver(Engine::Vector2 anchor) : anchor_(anchor) {}

    /// Holds the stick pushed toward the world direction (flattened), at a
    /// magnitude of the stick's radius; 0 holds it at rest.
    void Steer(Engine::Vector3 worldDirection, float magnitude);
    /// Lifts the finger.
    void Release();
    /// A short touch elsewhere, on its own finger.
    void Tap(Engine::Vector2 at);
    /// Hands this frame's pointer events to the input system.
    void BeforeFrame();
    /// Forgets every finger, as a new run starts with none down.
    void Reset();

    bool Held() const { return held_; }
    /// Where the stick finger is pushed, in stick radii: zero at rest.
    Engine::Vector2 Pushed() const { return pushed_; }

private:
    static constexpr int kStickFinger = 0;
    static constexpr int kTapFinger = 1;

    Engine::Vector2 anchor_;
    Engine::Vector2 pushed_{0}, sent_{0};
    bool held_ = false, down_ = false, lift_ = false;
    bool stickDown_ = false;  // the stick finger is on the screen
    bool tapDown_ = false;
    Engine::Vector2 tapAt_{0};
    bool tapPending_ = false;
};

}  // namespace Playtest
