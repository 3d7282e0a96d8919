#pragma once
// MobileInputs: a light, static poll of the first finger, for tools that need
// no touch manager. Whoever reads it calls Tick() first; only the frame's
// first call reads the finger, so every reader of a frame sees the same. A mouse is finger 0 to the engine, so it plays
// the finger on the desktop.
//
// The frame a finger lands reports both down and hold; the frame it lifts
// reports up alone. With no finger on the screen the position reads zero,
// and so does the movement: it also reads zero on a landing frame, however
// far the finger lands from where the last one lifted.

#include <cstdint>
#include <string_view>

#include "engine/maths/maths.h"
#include "engine/scheduling/event.h"
#include "toolkit/input/touch/finger_touch.h"

namespace BriskTools::MobileInputs {

using Direction = TouchInput::SwipeDirection;

/// One swipe, from the finger landing to its lift: the touch module's
/// stroke, with no finger id; a cancelled one keeps its start and end.
struct SwipeInfo : TouchInput::SwipeRecord {};

class MobileInputs {
public:
    struct State {
        bool log = false;
        float swipeMaxDuration = 1;  // seconds
        float swipeMinLength = 500;  // pixels
        SwipeInfo swipe;
        Engine::Vector2 position{0};
        Engine::Vector2 movement{0};
        Engine::Vector2 direction{0};
        Engine::Vector2 downPosition{0};
        bool down = false, hold = false, up = false;
        Engine::Vector2 pFingerPosition{0};
        float swipeTimer = 0;      // seconds left for the current swipe
        int64_t tickedFrame = -1;  // the frame the finger was last read

        Engine::Event<Engine::Vector2> onTap, onNextTap;  // the "next" ones are cleared before they run
        Engine::Event<Engine::Vector2> onUp, onNextUp;
        Engine::Event<const SwipeInfo&> onSwipe, onNextSwipe;
    };

    /// The poll's state of the running engine.
    static State& Get();

    /// Reads the first finger, once a frame: a later call in the same frame
    /// leaves the state as the first left it.
    static void Tick();
    static void Down(Engine::Vector2 pos);
    static void Up(Engine::Vector2 pos);
    /// current minus the position at the last read; the read position then
    /// becomes the live finger's (unchanged with no finger down).
    static Engine::Vector2 GetMovement(Engine::Vector2 current);
    static Engine::Vector2 GetCurrentMovement();
};

}  // namespace BriskTools::MobileInputs
