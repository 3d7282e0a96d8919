/*
 * Turns the engine's first touch into per-frame flags, positions and events, all held in one state
 * record in the runtime's storage. Tick drives it: it clears the frame's values, passes a landing
 * to Down or a lift to Up, then works out movement and runs down the swipe's time. Down opens the
 * stroke that Up closes and measures. Their listeners run inside Tick, before that frame's
 * position and movement are filled in.
 */
#include "toolkit/input/mobile/mobile_inputs.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "toolkit/input/one_shot_event.h"

namespace BriskTools::MobileInputs {

namespace {

const Engine::Touch* FirstTouch() {
    const auto& touches = Engine::InputSystem::Get().Touches();
    return touches.empty() ? nullptr : &touches.front();
}

using Input::RaiseOnce;

}  // namespace

// ---- MobileInputs ----------------------------------------------------------------

MobileInputs::State& MobileInputs::Get() {
    return Engine::Runtime::Current().GetStorage().Get<State>();
}

void MobileInputs::Tick() {
    State& s = Get();
    const int64_t frame = Engine::Runtime::Current().GetClock().FrameCount();
    if (s.tickedFrame == frame) return;
    // Set before any listener runs, so a Tick called from a callback returns at once instead of
    // raising the same touch again.
    s.tickedFrame = frame;
    s.down = s.hold = s.up = false;
    s.movement = s.direction = s.position = Engine::Vector2(0);
    const Engine::Touch* t = FirstTouch();
    if (t) {
        if (t->phase == Engine::TouchPhase::Ended) {
            Up(t->position);
        } else if (t->phase == Engine::TouchPhase::Began) {
            Down(t->position);
            s.hold = true;
            // A new finger starts from where it lands, not from where the last one lifted.
            s.pFingerPosition = t->position;
        } else {
            s.hold = true;
        }
        s.position = t->position;
        s.movement = GetMovement(s.position);
    }
    // With no finger the position reads zero; measured from the last finger's
    // spot it would read as a movement every frame.
    float length = glm::length(s.movement);
    // Only a movement longer than one pixel is scaled to unit length: (3, 4) gives (0.6, 0.8),
    // while (0.5, 0) stays as it is and zero is never divided.
    s.direction = length > 1 ? s.movement / length : s.movement;
    if (s.swipe.started) {
        // The landing frame already uses up time, as Down sets the timer earlier in the same Tick.
        // The cancel comes on the tick after the one that exhausts it.
        if (s.swipeTimer > 0) {
            s.swipeTimer -= Engine::Time::Delta();
        } else {
            s.swipe.Cancel();
            if (s.log) Engine::Log::Info("Swipe took too long, cancelled.");
        }
    }
}

void MobileInputs::Down(Engine::Vector2 pos) {
    State& s = Get();
    s.downPosition = pos;
    s.down = true;
    s.up = false;
    s.swipe.Start(pos);
    s.swipeTimer = s.swipeMaxDuration;
    s.onTap.Invoke(pos);
    RaiseOnce(s.onNextTap, pos);
    if (s.log) Engine::Log::Info("Tap detected! Position ({:.2f}, {:.2f})", pos.x, pos.y);
}

void MobileInputs::Up(Engine::Vector2 pos) {
    State& s = Get();
    s.down = false;
    s.up = true;
    s.downPosition = Engine::Vector2(0);
    s.swipe.End(pos);
    // End leaves the cancelled flag as it was, so a stroke that ran out of time raises no swipe,
    // however long it is.
    if (!s.swipe.cancelled && s.swipe.length >= s.swipeMinLength) {
        s.onSwipe.Invoke(s.swipe);
        RaiseOnce(s.onNextSwipe, s.swipe);
        if (s.log)
            Engine::Log::Info(std::string("Swipe detected! Direction ") + TouchInput::DirectionName(s.swipe.direction));
    }
    s.onUp.Invoke(pos);
    RaiseOnce(s.onNextUp, pos);
}

Engine::Vector2 MobileInputs::GetMovement(Engine::Vector2 current) {
    State& s = Get();
    Engine::Vector2 moved = current - s.pFingerPosition;
    if (const Engine::Touch* t = FirstTouch()) s.pFingerPosition = t->position;
    return moved;
}

Engine::Vector2 MobileInputs::GetCurrentMovement() {
    State& s = Get();
    return s.position - s.pFingerPosition;
}

}  // namespace BriskTools::MobileInputs
