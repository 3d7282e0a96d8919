/*
 * Turns the engine's touches into finger events, move types, swipes and two-finger gestures.
 * UpdateTouch picks a mode from the touch count, ages the swipe and hands over to single-finger or
 * two-finger tracking. Single-finger tracking keeps a slot per finger id and, by touch phase,
 * calls Down, Held, Up or Cancelled, which raise the events and drive the one swipe record all
 * fingers share. Two-finger tracking raises pinch and turn events from PinchDetector's results.
 */
#include "toolkit/input/touch/touch_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/screen.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "toolkit/input/one_shot_event.h"
#include "toolkit/input/touch/pinch_detector.h"

namespace BriskTools::TouchInput {

namespace {
using Input::RaiseOnce;

Engine::Vector2 ScreenSize() {
    return {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
}
}  // namespace

TouchManager::TouchManager(TouchManagerSettings* settings) : _settings(settings) {
    SetRectZone(Settings().touchRectArea);
    // The number of slots is fixed here. Raising MaxSimultaneousTouch later adds none, while
    // lowering it does cut the touches read, as TrackSingleFingers takes the smaller figure. A
    // negative setting gives no slots.
    _currentFinger.resize(static_cast<size_t>(std::max(0, Settings().MaxSimultaneousTouch)));
    _previousPos.resize(_currentFinger.size(), Engine::Vector2{0});
}

TouchManagerSettings& TouchManager::Settings() const {
    if (!_settings) {
        Engine::Log::Error("[TouchManager] No TouchManagerSettings: the defaults are used.");
        // The asset made here is kept, so later calls find it and do not log the error again.
        _settings = &Engine::Asset::Make<TouchManagerSettings>("TouchManagerSettings");
    }
    return *_settings;
}

const FingerTouch* TouchManager::Finger(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(_currentFinger.size()) || !_currentFinger[slot]) return nullptr;
    return &*_currentFinger[slot];
}

void TouchManager::SetRectZone(const Rect& r) {
    Engine::Vector2 s = ScreenSize();
    // Fractions of the screen become pixels: on a 1000 pixel wide screen, x 0.1 and width 0.5 span
    // 100 to 600. The size is read at this moment, so a resized screen needs the zone set again.
    _inputRect = {r.x * s.x, r.y * s.y, r.width * s.x, r.height * s.y};
}

bool TouchManager::IsTouchInRectZone(Engine::Vector2 position) const {
    const TouchManagerSettings& s = Settings();
    if (!s.useRectZone) return true;
    bool inside = _inputRect.Contains(position);
    return s.touchZoneInverse ? !inside : inside;
}

void TouchManager::ActivateMoveTypes() {
    Settings().useMoveType = true;
    SetSensitivity(Settings().moveTypeSensitivity);
}

void TouchManager::DeactivateMoveTypes() {
    Settings().useMoveType = false;
}

void TouchManager::SetSensitivity(float sensitivity) {
    // Full sensitivity gives a threshold of zero, none gives a whole screen a second. At 0.75 on a
    // 1000 pixel wide screen, a sideways move must pass 250 pixels a second.
    _moveTypeTresholds = (1 - std::clamp(sensitivity, 0.0f, 1.0f)) * ScreenSize();
}

bool TouchManager::DetectMoveTypes(Engine::Vector2 delta, TouchMoveType& type) const {
    // Pixels per second; a frame of no time gives infinity, as it should.
    float dt = Engine::Time::Delta();
    float vx = delta.x / dt;
    // The horizontal axis is tested first and wins, so a diagonal that is fast enough on both
    // reads as Left or Right. No movement in a frame of no time divides to NaN, which fails both
    // tests and gives None.
    if (std::abs(vx) > _moveTypeTresholds.x) {
        type = vx < 0 ? TouchMoveType::Left : TouchMoveType::Right;
        return true;
    }
    float vy = delta.y / dt;
    if (std::abs(vy) > _moveTypeTresholds.y) {
        type = vy < 0 ? TouchMoveType::Down : TouchMoveType::Up;
        return true;
    }
    type = TouchMoveType::None;
    return false;
}

bool TouchManager::IsDragRestrictionApply(Engine::Vector2 d) const {
    Engine::Vector2 s = ScreenSize();
    float t = Settings().dragTreshold;
    // Each axis is held to a fraction of its own side: 0.05 on a 1000 by 500 screen allows 50
    // pixels across but 25 up or down.
    return std::abs(d.x) > t * s.x || std::abs(d.y) > t * s.y;
}

bool TouchManager::IsPointerOverUi() {
    return Engine::EventSystem::IsPointerOverUI(0);
}

void TouchManager::UpdateTouch() {
    const Engine::InputSystem& input = Engine::InputSystem::Get();
    const int count = input.TouchCount();
    // DOUBLE is held until tracking resets it, not recomputed from the count. Without the
    // override, the frame in which a finger leaves still counts as a two-finger one, and single
    // tracking resumes on the next.
    if (_state != TouchState::DOUBLE)
        _state = count >= 2 ? TouchState::DOUBLE : count == 1 ? TouchState::SINGLE : TouchState::NONE;

    // Aged before tracking, so a swipe that starts in this frame keeps its full time.
    if (_swipe.started) {
        if (_swipeTimer > 0)
            _swipeTimer -= Engine::Time::Delta();
        else
            _swipe.Cancel();
    }

    if (_state == TouchState::SINGLE || Settings().overrideDoubleTouchMode)
        TrackSingleFingers();
    else if (_state == TouchState::DOUBLE)
        TrackTwoFingers();
}

void TouchManager::TrackSingleFingers() {
    const std::vector<Engine::Touch>& touches = Engine::InputSystem::Get().Touches();
    if (touches.empty()) return;
    const int slots = static_cast<int>(_currentFinger.size());
    const int n = std::min({slots, Settings().MaxSimultaneousTouch, static_cast<int>(touches.size())});
    const float dt = Engine::Time::Delta();
    for (int i = 0; i < n; ++i) {
        const Engine::Touch touch = touches[i];
        const int id = touch.fingerId;
        // The id doubles as the slot index, so a finger whose id lies beyond the slots is skipped
        // even when other slots are free.
        if (id < 0 || id >= slots) continue;
        std::optional<FingerTouch>& slot = _currentFinger[id];
        switch (touch.phase) {
            case Engine::TouchPhase::Began: {
                // A touch outside the zone ends this frame's tracking.
                if (!IsTouchInRectZone(touch.position)) return;
                // The slot may still hold a finger whose lift fell in a two-finger frame; emplace
                // replaces it with a fresh one.
                FingerTouch& f = slot.emplace();
                f.id = id;
                f.current = f.start = f.previous = touch.position;
                f.isOverUI = Engine::EventSystem::IsPointerOverUI(id);
                f.holdDuration = 0;
                Down(f);
                break;
            }
            case Engine::TouchPhase::Moved:
            case Engine::TouchPhase::Stationary: {
                if (!IsTouchInRectZone(touch.position)) return;
                // A finger that landed outside the zone, or before tracking
                // began, lands now.
                bool landed = !slot;
                if (landed) {
                    FingerTouch& f = slot.emplace();
                    f.id = id;
                    f.start = touch.position;
                }
                FingerTouch& f = *slot;
                f.current = touch.position;
                f.previous = _previousPos[id];
                f.isOverUI = Engine::EventSystem::IsPointerOverUI(id);
                f.holdDuration += dt;
                // A late landing raises both events in one frame, Down first: listeners meet the
                // finger before it is held, and Down renews the move allowance that Held may
                // spend.
                if (landed) Down(f);
                Held(f);
                break;
            }
            case Engine::TouchPhase::Ended:
                if (slot) {
                    // Listeners receive a reference into the slot, so it is emptied only after
                    // they have run. Code that needs the finger for longer has to copy it.
                    Up(*slot);
                    // Lets the next update choose the mode afresh; with overrideDoubleTouchMode
                    // on, this is what releases DOUBLE.
                    _state = TouchState::NONE;
                    slot.reset();
                }
                break;
            case Engine::TouchPhase::Canceled:
                if (slot) {
                    Cancelled(*slot);
                    _state = TouchState::NONE;
                    slot.reset();
                }
                break;
        }
        _previousPos[id] = touch.position;
    }
}

// Finger slots are not stepped here, so unless the override is on, held and up events pause while
// two fingers are down.
void TouchManager::TrackTwoFingers() {
    if (Settings().useTwoFingerTouch) {
        PinchDetector::CalculatePinch();
        // A delta of zero means the change stayed within the detector's threshold, so no event is
        // raised for it.
        if (PinchDetector::pinchDistanceDelta() != 0) OnPinchHeld.Invoke(PinchDetector::pinchDistanceDelta());
        if (PinchDetector::turnAngleDelta() != 0) OnTurnHeld.Invoke(PinchDetector::turnAngleDelta());
    }
    if (Engine::InputSystem::Get().TouchCount() <= 1) _state = TouchState::NONE;
}

void TouchManager::Down(FingerTouch& finger) {
    OnTouchDown.Invoke(finger);
    RaiseOnce(OnNextDown, finger);
    // Allows one OnMove per landing. The flag is common to all fingers, so a second landing renews
    // it for the first finger as well.
    _oneMoveTypePerTouch = true;
    _swipe.Start(finger.id, finger.current);
    _swipeTimer = Settings().swipeMaxDuration;
}

void TouchManager::Held(FingerTouch& finger) {
    OnTouchHeld.Invoke(finger);
    if (!Settings().useMoveType || !_oneMoveTypePerTouch) return;
    TouchMoveType type = TouchMoveType::None;
    if (DetectMoveTypes(finger.current - finger.previous, type)) {
        OnMove.Invoke(type);
        _lastMoveType = type;
        // Spent only once a direction is found: a slow finger keeps its allowance and can still
        // flick later in the same touch.
        _oneMoveTypePerTouch = false;
    }
}

void TouchManager::Up(FingerTouch& finger) {
    // With the restriction off, every lift counts as undragged, however far the finger went.
    if (Settings().useDragRestriction && IsDragRestrictionApply(finger.diff()))
        OnTouchUpAfterDrag.Invoke(finger);
    else
        OnTouchUpNoDrag.Invoke(finger);
    // Time alone decides a tap: a fast drag still counts.
    if (finger.holdDuration <= Settings().TapTreshold) OnTap.Invoke(finger);
    OnTouchUp.Invoke(finger);
    RaiseOnce(OnNextTap, finger);

    _swipe.End(finger.current);
    // End does not clear a cancel, so a swipe that ran out of time stops here. A stroke of exactly
    // the minimum length passes.
    if (_swipe.cancelled || _swipe.length < Settings().swipeMinLength) return;
    onSwipe.Invoke(_swipe);
    RaiseOnce(onNextSwipe, _swipe);
}

void TouchManager::Cancelled(FingerTouch& finger) {
    // The finger did not lift by choice: release whoever holds it, and make
    // nothing of the gesture.
    if (_swipe.started && _swipe.id == finger.id) _swipe.Cancel();
    OnTouchUp.Invoke(finger);
}

}  // namespace BriskTools::TouchInput
