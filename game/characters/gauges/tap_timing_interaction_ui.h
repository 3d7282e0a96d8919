#pragma once
// TapTimingInteractionUI: the ring of the tap-timing game. Targets sit evenly
// round a ring, the first at the top; a cursor turns round it, and each tap
// hits every target within _rangeValidation degrees of the cursor. A miss
// freezes the cursor for a moment. Succeeded comes a quarter of a second
// after the last target is hit.
//
// Angles: targets and cursor are placed counter-clockwise from the ring's +X
// axis, and judged by Degrees, clockwise from the top in (-180, 180].
#include <vector>

#include "engine/render/line_renderers.h"
#include "engine/render/shapes.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "engine/tween/tween.h"

namespace Garage {

class TapTimingInteractionUI final : public Engine::Component {
public:
    struct TapTarget {
        static void Describe(Engine::TypeBuilder<TapTarget>& type);
        Engine::Ref<Engine::Transform> Target;
        Engine::Ref<Engine::SpriteRenderer> TargetSprite;
        Engine::Ref<Engine::SpriteRenderer> TargetBG;
        float Degrees = 0;
        bool Triggered = false;
    };

    static constexpr float kBackgroundAlpha = 0.46f;
    static constexpr float kRimFade = 0.15f;         // seconds
    static constexpr float kSuccessDelay = 0.25f;    // seconds after the last hit
    static constexpr float kMissPause = 0.25f;       // seconds, unscaled
    static constexpr float kHitPulse = 0.5f;         // cursor scale
    static constexpr float kHitPulseTime = 0.1f;     // seconds each way
    static constexpr float kMissPulse = 1.75f;       // cursor scale
    static constexpr float kMissPulseTime = 0.125f;  // seconds each way

    static void Describe(Engine::TypeBuilder<TapTimingInteractionUI>& type);

    /// Shows (resetting the targets and starting the cursor) or hides the
    /// ring; tireOn picks how hit targets go. False, and nothing done, when
    /// it is already in that state.
    bool SetActive(bool value, bool tireOn);
    /// Judges a tap: hits every target under the cursor, or misses.
    void OnTap();

    /// Raised once every target is hit, kSuccessDelay after the last.
    Engine::Event<> Succeeded;

    bool IsDisplayed() const { return _isDisplayed; }
    bool CanMove() const { return _canMove; }
    int TargetsRemaining() const { return _targetsRemaining; }
    const std::vector<TapTarget>& Targets() const { return _tapTargets; }
    /// The cursor's angle in the targets' measure.
    float CursorDegrees() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void ResetTargets();
    void Hit(TapTarget& target);
    void AllowMoving() { _canMove = true; }
    Engine::Routine MoveCursor();

    Engine::Color _targetStartColor = Engine::Color::White();
    Engine::Color _targetEndColor = Engine::Color::White();
    float _radius = 0.8f;
    float _movementSpeed = 2;     // radians a second
    float _rangeValidation = 10;  // degrees
    std::vector<TapTarget> _tapTargets;
    Engine::Ref<Engine::Transform> _cursor;
    Engine::Ref<Engine::Disc> _cursorDisc;
    Engine::Ref<Engine::SpriteRenderer> _jante;
    Engine::Ref<Engine::Disc> _bgDisc;
    Engine::Ref<Engine::Disc> _innerDisc;
    Engine::Ref<Engine::SceneObject> _handTuto;

    int _targetsRemaining = 0;
    bool _isDisplayed = true;  // hidden on the first frame, once the targets are placed
    bool _canMove = false;
    Engine::Vector2 _posOnCircle{0};
    bool _tireOn = false;
    Engine::Ref<Engine::Transform> _cam;
    Engine::RoutineHandle _cursorRoutine;
};

}  // namespace Garage
