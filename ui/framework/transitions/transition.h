#pragma once
// Screen transitions: assets that animate a screen's Body when it shows or
// hides. An asset holds only settings, so one can serve any number of screens
// at once; each playing is a routine that the registry runs for its screen.
// Fade, Move, Scale, Pop and MoveAndFade run on unscaled time (they play at
// full speed whatever the time scale); Wait and Animator on game time.
#include <string>

#include "engine/maths/maths.h"
#include "engine/scene/asset.h"
#include "engine/scheduling/routine.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/tween.h"

namespace BriskTools::Menus {
class Menu;
/// A stored call bound to an owner, dropped silently once that owner is gone.
using Action = Engine::TweenCallback;
}  // namespace BriskTools::Menus

namespace BriskTools::Menus::Transitions {

class Transition : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<Transition>& type);

    /// Starts on the screen; callback once when it has finished. Replaces
    /// the screen's running transition, whose callback never comes.
    virtual void Play(Menu& menu, Action callback) = 0;
    /// Stops the screen's transition and puts its body in the start pose.
    virtual void SetToFrom(Menu& menu);
    /// Stops the screen's transition and puts its body in the end pose.
    virtual void SetToTo(Menu& menu);

protected:
    static void Stop(Menu& menu);
};

class Fade final : public Transition {
public:
    static void Describe(Engine::TypeBuilder<Fade>& type);
    void Play(Menu& menu, Action callback) override;
    void SetToFrom(Menu& menu) override;
    void SetToTo(Menu& menu) override;

    float _duration = 0.25f;
    float _fromAlpha = 0;
    float _toAlpha = 1;
    Engine::AnimationCurve _curve;
};

class Move final : public Transition {
public:
    static void Describe(Engine::TypeBuilder<Move>& type);
    void Play(Menu& menu, Action callback) override;
    void SetToFrom(Menu& menu) override;
    void SetToTo(Menu& menu) override;

    float _duration = 0.25f;
    Engine::AnimationCurve _curve;
    Engine::Vector2 _from{0};  // in units of the body's width and height
    Engine::Vector2 _to{0};
};

class Scale final : public Transition {
public:
    static void Describe(Engine::TypeBuilder<Scale>& type);
    void Play(Menu& menu, Action callback) override;
    void SetToFrom(Menu& menu) override;
    void SetToTo(Menu& menu) override;

    float _duration = 0.25f;
    Engine::AnimationCurve _curve;
    Engine::Vector3 _from{0};
    Engine::Vector3 _to{0};
};

class Pop final : public Transition {
public:
    struct PopProperties {
        static void Describe(Engine::TypeBuilder<PopProperties>& type);
        float TotalDuration() const;
        float FromAlpha = 0, ToAlpha = 1;
        float FadeDelay = 0, FadeDuration = 0.25f;
        Engine::AnimationCurve FadeCurve;
        float ScaleDelay = 0, ScaleDuration = 0.25f;
        Engine::AnimationCurve ScaleCurve;
        Engine::Vector3 FromScale{0}, ToScale{1};
    };
    static void Describe(Engine::TypeBuilder<Pop>& type);
    void Play(Menu& menu, Action callback) override;
    void SetToFrom(Menu& menu) override;
    void SetToTo(Menu& menu) override;

    PopProperties _popProperties;
};

class MoveAndFade final : public Transition {
public:
    struct MoveFadeProperties {
        static void Describe(Engine::TypeBuilder<MoveFadeProperties>& type);
        float TotalDuration() const;
        float FromAlpha = 0, ToAlpha = 1;
        float FadeDelay = 0, FadeDuration = 0.25f;
        Engine::AnimationCurve FadeCurve;
        float MoveDelay = 0, MoveDuration = 0.25f;
        Engine::AnimationCurve MoveCurve;
        Engine::Vector2 FromPosition{0}, ToPosition{0};  // in units of the body's size
    };
    static void Describe(Engine::TypeBuilder<MoveAndFade>& type);
    void Play(Menu& menu, Action callback) override;
    void SetToFrom(Menu& menu) override;
    void SetToTo(Menu& menu) override;

    MoveFadeProperties _moveFadeProperties;
};

/// Waits, on game time, and calls back.
class Wait final : public Transition {
public:
    static void Describe(Engine::TypeBuilder<Wait>& type);
    void Play(Menu& menu, Action callback) override;

    float duration = 0.25f;
};

/// Sets one parameter on the screen's animator, then waits on game time.
class Animator final : public Transition {
public:
    enum class ParameterTypes : int32_t { Float = 0, Int = 1, Bool = 2, Trigger = 3 };
    static void Describe(Engine::TypeBuilder<Animator>& type);
    void Play(Menu& menu, Action callback) override;

    float duration = 0.25f;
    ParameterTypes parameterType = ParameterTypes::Trigger;
    std::string parameterName;
    float parameterValueFloat = 0;
    int32_t parameterValueInt = 0;
    bool parameterValueBool = true;
};

}  // namespace BriskTools::Menus::Transitions
