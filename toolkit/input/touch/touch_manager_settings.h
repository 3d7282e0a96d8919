#pragma once
// TouchManagerSettings: how the touch manager reads fingers: the zone that
// takes touches, the finger slots, two-finger gestures, directional moves,
// drags, taps and swipes.

#include "engine/maths/maths.h"
#include "engine/scene/asset.h"

namespace BriskTools::TouchInput {

/// A rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    static void Describe(Engine::TypeBuilder<Rect>& type);
    /// Edges included.
    bool Contains(Engine::Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class TouchManagerSettings final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<TouchManagerSettings>& type);

    bool useRectZone = true;
    bool touchZoneInverse = false;   // "If true the touch in the touch zone are not taken, but the ones outside are"
    Rect touchRectArea{0, 0, 1, 1};  // "The rect zone where touch are taken,(in screen percentage)"
    int MaxSimultaneousTouch = 1;
    bool overrideDoubleTouchMode = true;  // track fingers one by one even while two are down
    bool useTwoFingerTouch = false;       // pinch and turn in two-finger mode
    bool useMoveType = false;
    float moveTypeSensitivity = 0.5f;  // 0..1
    bool useDragRestriction = false;   // "if true a drag will disable the touch up callback"
    // "The distance from which a touch move is considered as a drag and not
    // as simple touch,(in screen percentage)"
    float dragTreshold = 0.1f;
    float TapTreshold = 0.1f;    // longest hold, in seconds, that is still a tap
    float swipeMaxDuration = 1;  // seconds
    float swipeMinLength = 500;  // pixels
};

}  // namespace BriskTools::TouchInput
