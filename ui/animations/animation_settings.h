#pragma once
// AnimationSettings: a UI tween preset, made in data and shared. It says how
// long a pass lasts, what to wait first, the curve that shapes it, whether it
// plays once, loops or ping-pongs, and whether the rect's canvas group fades
// with it. Its kind says what moves: scale, bounce, slide, spin, a mix, or
// nothing but the fade. The preset also owns the two routines that play a
// pass frame by frame; both count real time, so presets play on while the
// game's time scale is 0. The tween service (animation_service.h) plays them.

#include <functional>
#include <memory>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/asset.h"
#include "engine/scheduling/routine.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/tween.h"

namespace BriskTools::Menus::Animations {

class AnimationInstance;

class AnimationSettings : public Engine::Asset {
public:
    enum class AnimationPlayBackType { PlayOnce = 0, Loop = 1, PingPong = 2 };
    enum class AnimationDirection { In = 0, Out = 1 };

    static void Describe(Engine::TypeBuilder<AnimationSettings>& type);

    AnimationPlayBackType PlayBackType() const { return _playBackType; }
    float Duration() const { return _duration; }
    bool Fade() const { return _fade; }
    float ValueFromCurve(float ratio) const { return _curve.Evaluate(ratio); }

    /// Applies to the instance's rect the pose for a curve value.
    virtual void UpdateCallback(AnimationInstance& instance, float ratio) = 0;
    /// A new instance whose poses at curve values 0 and 1 come from the
    /// rect's current state and this kind's fields.
    virtual std::shared_ptr<AnimationInstance> CreateInstance(Engine::Component& caster, Engine::RectTransform& rt) = 0;

    /// Plays this preset on the rect through the tween service.
    std::shared_ptr<AnimationInstance> Play(Engine::RectTransform* rt, float overrideDelay,
                                            Engine::TweenCallback onEnd);
    std::shared_ptr<AnimationInstance> Play(Engine::RectTransform* rt, Engine::TweenCallback onEnd);

    /// The pose routine of one pass, waiting delay first (the preset's own
    /// delay in the second form). A rect or caster gone at the start ends it
    /// at once; a rect gone mid-pass ends it without end pose or callback.
    Engine::Routine AnimationDefinition(Engine::Component& caster, Engine::RectTransform& rt,
                                        std::shared_ptr<AnimationInstance> instance, float delay,
                                        std::function<void()> endCallback, bool reversed);
    Engine::Routine AnimationDefinition(Engine::Component& caster, Engine::RectTransform& rt,
                                        std::shared_ptr<AnimationInstance> instance, std::function<void()> endCallback,
                                        bool reversed);
    /// The fade routine of one pass; runs beside the pose routine, on its own
    /// delay and length. Skipped, with no callback, at a length of 0 or below.
    Engine::Routine FadeAnimation(Engine::CanvasGroup& group, std::function<void()> endCallback, bool reversed);

    float _duration = 1;
    float _delay = 0;
    Engine::AnimationCurve _curve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationPlayBackType _playBackType = AnimationPlayBackType::PlayOnce;
    bool _delayBeforeFirstIteration = false;  // true: keep the current pose during the delay
    bool _fade = false;
    float _fadeDelay = 0;
    float _fadeDuration = 1;
    AnimationDirection _fadeDirection = AnimationDirection::In;

private:
    static Engine::Routine Pass(Engine::Ref<AnimationSettings> self, Engine::Ref<Engine::Component> caster,
                                Engine::Ref<Engine::RectTransform> rt, std::shared_ptr<AnimationInstance> instance,
                                float delay, std::function<void()> endCallback, bool reversed);
    static Engine::Routine FadePass(Engine::Ref<AnimationSettings> self, Engine::Ref<Engine::CanvasGroup> group,
                                    std::function<void()> endCallback, bool reversed);
};

/// Swells the rect's scale by _amount along the direction, and back with a
/// curve that returns to 0.
class BounceSettings final : public AnimationSettings {
public:
    enum class Direction { Uniform = 0, Horizontal = 1, Vertical = 2, SquashHorizontal = 3, SquashVertical = 4 };
    static void Describe(Engine::TypeBuilder<BounceSettings>& type);
    void UpdateCallback(AnimationInstance& instance, float ratio) override;
    std::shared_ptr<AnimationInstance> CreateInstance(Engine::Component& caster, Engine::RectTransform& rt) override;

    float _amount = 0.1f;
    Direction _direction = Direction::Uniform;
};

/// Scales from one scale to another, either of which may be the current one.
class ScaleSettings final : public AnimationSettings {
public:
    static void Describe(Engine::TypeBuilder<ScaleSettings>& type);
    void UpdateCallback(AnimationInstance& instance, float ratio) override;
    std::shared_ptr<AnimationInstance> CreateInstance(Engine::Component& caster, Engine::RectTransform& rt) override;

    bool _useInitialScaleFrom = false;
    float _from = 0;
    bool _useInitialScaleTo = false;
    float _to = 1;
};

/// Slides the rect in from a side to where it stands, or out from there.
class SlideSettings : public AnimationSettings {
public:
    enum class Direction { Top = 0, Bottom = 1, Right = 2, Left = 3 };
    static void Describe(Engine::TypeBuilder<SlideSettings>& type);
    void UpdateCallback(AnimationInstance& instance, float ratio) override;
    std::shared_ptr<AnimationInstance> CreateInstance(Engine::Component& caster, Engine::RectTransform& rt) override;

    Direction _direction = Direction::Top;
    AnimationDirection _type = AnimationDirection::In;
    bool _absolute = false;  // slide by _offset, not by twice the rect's size
    float _offset = 0;
};

class SlideScaleSettings final : public SlideSettings {
public:
    static void Describe(Engine::TypeBuilder<SlideScaleSettings>& type);
    void UpdateCallback(AnimationInstance& instance, float ratio) override;
    std::shared_ptr<AnimationInstance> CreateInstance(Engine::Component& caster, Engine::RectTransform& rt) override;

    bool _useInitialScaleFrom = false;
    float _from = 0;
    bool _useInitialScaleTo = false;
    float _to = 1;
};

/// A slide that turns about the rect's forward axis; angles in degrees.
class SlideSpinSettings : public SlideSettings {
public:
    static void Describe(Engine::TypeBuilder<SlideSpinSettings>& type);
    void UpdateCallback(AnimationInstance& instance, float ratio) override;
    std::shared_ptr<AnimationInstance> CreateInstance(Engine::Component& caster, Engine::RectTransform& rt) override;

    float _from = 0;
    float _to = 5;
};

class SlideSpinScaleSettings final : public SlideSpinSettings {
public:
    static void Describe(Engine::TypeBuilder<SlideSpinScaleSettings>& type);
    void UpdateCallback(AnimationInstance& instance, float ratio) override;
    std::shared_ptr<AnimationInstance> CreateInstance(Engine::Component& caster, Engine::RectTransform& rt) override;

    bool _useInitialScaleFrom = false;
    float _fromScale = 0;
    bool _useInitialScaleTo = false;
    float _toScale = 1;
};

/// Turns about the rect's forward axis; angles in degrees.
class SpinSettings : public AnimationSettings {
public:
    static void Describe(Engine::TypeBuilder<SpinSettings>& type);
    void UpdateCallback(AnimationInstance& instance, float ratio) override;
    std::shared_ptr<AnimationInstance> CreateInstance(Engine::Component& caster, Engine::RectTransform& rt) override;

    float _from = 0;
    float _to = 5;
};

/// A spin that scales x and y; the scale's z is set to 0, as flat as a rect.
class SpinScaleSettings final : public SpinSettings {
public:
    static void Describe(Engine::TypeBuilder<SpinScaleSettings>& type);
    void UpdateCallback(AnimationInstance& instance, float ratio) override;
    std::shared_ptr<AnimationInstance> CreateInstance(Engine::Component& caster, Engine::RectTransform& rt) override;

    bool _useInitialScaleFrom = false;
    float _fromScale = 0;
    bool _useInitialScaleTo = false;
    float _toScale = 1;
};

/// No pose: only the canvas group's fade, which a new preset of this kind has on.
class FadeSettings final : public AnimationSettings {
public:
    FadeSettings() { _fade = true; }
    static void Describe(Engine::TypeBuilder<FadeSettings>& type);
    void UpdateCallback(AnimationInstance&, float) override {}
    std::shared_ptr<AnimationInstance> CreateInstance(Engine::Component& caster, Engine::RectTransform& rt) override;
};

}  // namespace BriskTools::Menus::Animations
