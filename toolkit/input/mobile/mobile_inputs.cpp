#include "toolkit/input/mobile/mobile_inputs.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/runtime.h"

namespace BriskTools::MobileInputs {

namespace {

constexpr const char* kDirectionNames[] = {"UP", "RIGHT", "DOWN", "LEFT"};

const Engine::Touch* FirstTouch() {
    const auto& touches = Engine::InputSystem::Get().Touches();
    return touches.empty() ? nullptr : &touches.front();
}

/// Raises a one-shot list: it is emptied first, so a listener may add itself again.
template <class... A>
void RaiseOnce(Engine::Event<A...>& once, A... args) {
    if (once.Empty()) return;
    Engine::Event<A...> pending = std::move(once);
    once = Engine::Event<A...>();
    pending.Invoke(args...);
}

}  // namespace

// ---- SwipeInfo -------------------------------------------------------------------

void SwipeInfo::Start(Engine::Vector2 pos) {
    start = pos;
    end = pos;
    started = true;
    ended = false;
    cancelled = false;
}

void SwipeInfo::End(Engine::Vector2 pos) {
    end = pos;
    ended = true;
    started = false;
    angle = Angle();
    length = Length();
    // Sectors of 90° centred on the four directions.
    if (angle >= 315 || angle < 45)
        direction = Direction::UP;
    else if (angle < 135)
        direction = Direction::RIGHT;
    else if (angle < 225)
        direction = Direction::DOWN;
    else
        direction = Direction::LEFT;
}

void SwipeInfo::Cancel() {
    cancelled = true;
    started = false;
}

float SwipeInfo::Angle() const {
    Engine::Vector2 d = end - start;
    float degrees = std::atan2(d.x, d.y) * 180.0f / 3.14159265358979f;
    return degrees < 0 ? degrees + 360 : degrees;
}

float SwipeInfo::Length() const {
    return glm::length(end - start);
}

// ---- MobileInputs ----------------------------------------------------------------

MobileInputs::State& MobileInputs::Get() {
    return Engine::Runtime::Current().GetStorage().Get<State>();
}

void MobileInputs::Tick() {
    State& s = Get();
    const int64_t frame = Engine::Runtime::Current().GetClock().FrameCount();
    if (s.tickedFrame == frame) return;
    s.tickedFrame = frame;
    s.down = s.hold = s.up = false;
    s.movement = s.direction = s.position = Engine::Vector2(0);
    if (const Engine::Touch* t = FirstTouch()) {
        if (t->phase == Engine::TouchPhase::Ended) {
            Up(t->position);
        } else if (t->phase == Engine::TouchPhase::Began) {
            Down(t->position);
            s.hold = true;
        } else {
            s.hold = true;
        }
        s.position = t->position;
    }
    s.movement = GetMovement(s.position);
    float length = glm::length(s.movement);
    s.direction = length > 1 ? s.movement / length : s.movement;
    if (s.swipe.started) {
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
    if (!s.swipe.cancelled && s.swipe.length >= s.swipeMinLength) {
        s.onSwipe.Invoke(s.swipe);
        RaiseOnce<const SwipeInfo&>(s.onNextSwipe, s.swipe);
        if (s.log)
            Engine::Log::Info(std::string("Swipe detected! Direction ") +
                              kDirectionNames[static_cast<int>(s.swipe.direction)]);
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
