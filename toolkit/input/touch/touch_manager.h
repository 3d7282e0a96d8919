#pragma once
// TouchManager: reads the fingers once a frame and raises events: down,
// held and up, up with or without a drag, tap, swipe, one directional move
// per touch, and two-finger pinch and turn. One manager serves the whole
// run (TouchInputHandler::TOUCH_MANAGER), outliving scenes; its listeners
// belong to components and go with them.
//
// A touch that the platform cancels (the window lost focus, say) counts as
// an up with no tap, drag verdict or swipe, so a held stick lets go.

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scheduling/event.h"
#include "toolkit/input/touch/finger_touch.h"
#include "toolkit/input/touch/touch_manager_settings.h"

namespace BriskTools::TouchInput {

enum class TouchState { NONE = 0, SINGLE = 1, DOUBLE = 2 };
enum class TouchMoveType { None = 0, Up = 1, Down = 2, Right = 3, Left = 4 };

class TouchManager {
public:
    /// Null settings are logged and replaced by the defaults.
    explicit TouchManager(TouchManagerSettings* settings);

    /// The per-frame step; events are raised from inside it.
    void UpdateTouch();

    /// The zone in screen fractions, kept in pixels of the screen as it is now.
    void SetRectZone(const Rect& fractions);
    bool IsTouchInRectZone(Engine::Vector2 position) const;
    void ActivateMoveTypes();
    void DeactivateMoveTypes();
    /// Thresholds = (1 - clamp(s, 0, 1)) x the screen size, in pixels per second.
    void SetSensitivity(float sensitivity);
    /// Horizontal wins when both axes pass.
    bool DetectMoveTypes(Engine::Vector2 delta, TouchMoveType& type) const;
    bool IsDragRestrictionApply(Engine::Vector2 diff) const;
    void OnPinch(float value) { OnPinchHeld.Invoke(value); }
    void OnTurn(float value) { OnTurnHeld.Invoke(value); }
    /// The UI is under the mouse, that is finger 0.
    static bool IsPointerOverUi();

    TouchManagerSettings& Settings() const;
    const Rect& InputRect() const { return _inputRect; }
    void SetInputRect(const Rect& r) { _inputRect = r; }
    TouchState CurrentTouchState() const { return _state; }
    void SetCurrentTouchState(TouchState s) { _state = s; }
    TouchMoveType LastMoveType() const { return _lastMoveType; }
    void SetLastMoveType(TouchMoveType t) { _lastMoveType = t; }
    Engine::Vector2 MoveTypeTresholds() const { return _moveTypeTresholds; }
    void SetMoveTypeTresholds(Engine::Vector2 t) { _moveTypeTresholds = t; }
    const SwipeInfo& Swipe() const { return _swipe; }
    /// The finger in that slot, or null.
    const FingerTouch* Finger(int slot) const;

    Engine::Event<const FingerTouch&> OnTouchDown;
    Engine::Event<const FingerTouch&> OnNextDown;  // once, then cleared
    Engine::Event<const FingerTouch&> OnTouchHeld;
    Engine::Event<const FingerTouch&> OnTouchUp;
    Engine::Event<const FingerTouch&> OnTouchUpNoDrag;
    Engine::Event<const FingerTouch&> OnTouchUpAfterDrag;
    Engine::Event<const FingerTouch&> OnTap;
    Engine::Event<const FingerTouch&> OnNextTap;  // the next up, tap or not; once
    Engine::Event<const SwipeInfo&> onSwipe;
    Engine::Event<const SwipeInfo&> onNextSwipe;  // once
    Engine::Event<TouchMoveType> OnMove;
    Engine::Event<float> OnPinchHeld;
    Engine::Event<float> OnTurnHeld;

private:
    void TrackSingleFingers();
    void TrackTwoFingers();
    void Down(FingerTouch& finger);
    void Held(FingerTouch& finger);
    void Up(FingerTouch& finger);
    void Cancelled(FingerTouch& finger);

    mutable Engine::Ref<TouchManagerSettings> _settings;
    Rect _inputRect;
    TouchState _state = TouchState::NONE;
    bool _oneMoveTypePerTouch = false;  // a move may still be detected for this touch
    TouchMoveType _lastMoveType = TouchMoveType::None;
    Engine::Vector2 _moveTypeTresholds{0};
    std::vector<std::optional<FingerTouch>> _currentFinger;
    std::vector<Engine::Vector2> _previousPos;
    SwipeInfo _swipe;
    float _swipeTimer = 0;
};

}  // namespace BriskTools::TouchInput
