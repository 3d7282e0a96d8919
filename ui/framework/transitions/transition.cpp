/*
 * Plays timed changes of a screen's body: alpha, position, scale or pairs of them, or just a wait
 * while an animator does the work. Play copies the asset's settings into a Timeline and hands it
 * to RunTimeline, which has the MenuManager run it as a routine for that screen. The routine poses
 * the body, applies the end pose, tells the registry it has ended and then calls back. SetToFrom
 * and SetToTo stop that routine first and then, where the type has a pose, jump to it. No playing
 * state stays in the asset, so several screens can play the same one at once.
 */
#include "ui/framework/transitions/transition.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "ui/framework/menu.h"
#include "ui/framework/menu_manager.h"

namespace BriskTools::Menus::Transitions {

namespace {

/// The curve's value at t, or t itself without a curve.
float Shape(const Engine::AnimationCurve& curve, float t) {
    // The result is not limited to 0..1: a curve may overshoot, and it is up to the caller to
    // clamp or not.
    return curve.Empty() ? t : curve.Evaluate(t);
}

void SetAlpha(Menu& menu, float alpha) {
    // A body without a canvas group is left as it is, and the transition still runs its full time.
    if (Engine::CanvasGroup* g = menu.BodyGroup()) g->SetAlpha(alpha);
}
void SetPosition(Menu& menu, Engine::Vector2 position) {
    if (Engine::RectTransform* r = menu.BodyRect()) r->SetAnchoredPosition(position);
}
void SetScale(Menu& menu, const Engine::Vector3& scale) {
    if (Engine::RectTransform* r = menu.BodyRect()) r->GetTransform().SetLocalScale(scale);
}
/// A position in units of the body's size, in pixels of its parent.
Engine::Vector2 Sized(Menu& menu, Engine::Vector2 units) {
    // For example, units (0, -1) on a body 800 high give (0, -800), one body height down. Without
    // a rect the result is zero.
    Engine::RectTransform* r = menu.BodyRect();
    return r ? Engine::Vector2(units.x * r->Width(), units.y * r->Height()) : Engine::Vector2(0);
}

/// One playing on unscaled time: pose(elapsed) every frame from the first
/// step on, then the end pose at total and the callback.
struct Timeline {
    // In seconds. At zero the loop in PlayTimeline never calls pose, so a pose that divides by
    // this duration is never reached and just the end pose is applied.
    float total = 0;
    std::function<void(Menu&, float elapsed)> pose;
    std::function<void(Menu&)> end;
};

}  // namespace

// A routine of its own per playing, so the asset holds nothing of it.
static Engine::Routine PlayTimeline(Engine::Ref<Menu> menu, uint64_t serial, std::shared_ptr<const Timeline> timeline,
                                    Action callback) {
    // The parameters are taken by value, so the routine's frame keeps the timeline and callback
    // alive after the lambda that started it is gone. The clock starts at the routine's first
    // step, which therefore poses at elapsed 0.
    const float start = Engine::Time::Unscaled();
    while (Engine::Time::Unscaled() < start + timeline->total) {
        Menu* m = menu.Get();
        // The screen was destroyed while playing: the routine ends without calling back, so a
        // callback must not be the only place where something vital is released.
        if (!m) co_return;
        timeline->pose(*m, Engine::Time::Unscaled() - start);
        co_await Engine::NextFrame();
    }
    if (Menu* m = menu.Get()) {
        // The loop stops at the first frame at or past total, so its last pose can fall short of
        // the target; this sets it exactly, whatever value the curve ends on.
        timeline->end(*m);
        MenuManager* registry = MenuManager::Existing();
        // Must come before the callback. If the callback plays the screen's next transition, the
        // registry would otherwise still count this one as running and stop it as the one being
        // replaced. The serial keeps a late call from clearing a newer routine.
        if (registry) registry->TransitionEnded(*m, serial);
        callback.Invoke();
    }
}

// Like PlayTimeline without poses: the screen is looked up after the wait, and if it is gone by
// then neither the registry nor the caller is told.
static Engine::Routine PlayWait(Engine::Ref<Menu> menu, uint64_t serial, float duration, Action callback) {
    co_await Engine::Seconds(duration);
    if (Menu* m = menu.Get()) {
        if (MenuManager* registry = MenuManager::Existing()) registry->TransitionEnded(*m, serial);
        callback.Invoke();
    }
}

namespace {
/// Starts a timeline for the screen through the registry; with no registry
/// the screen goes straight to its end pose.
void RunTimeline(Menu& menu, Timeline timeline, Action callback) {
    // Shared because the starting lambda is copied into a std::function and the routine keeps its
    // own hold; const because nothing may change it while it plays.
    auto shared = std::make_shared<const Timeline>(std::move(timeline));
    MenuManager* registry = MenuManager::Existing();
    if (!registry) {
        Engine::Log::Error("{0}: a transition needs a MenuManager", menu.GetObject().Name());
        // The end pose and the callback still happen, at once, so a caller that waits for the
        // callback is not left hanging.
        shared->end(menu);
        callback.Invoke();
        return;
    }
    // A Ref rather than the reference itself, since the screen can be destroyed while the routine
    // is waiting for a frame.
    Engine::Ref<Menu> ref(&menu);
    registry->PlayTransition(
        menu, [ref, shared, callback](uint64_t serial) { return PlayTimeline(ref, serial, shared, callback); });
}

// Counterpart of RunTimeline for transitions that pose nothing; without a registry the wait is
// dropped and the callback runs immediately.
void RunWait(Menu& menu, float duration, Action callback) {
    MenuManager* registry = MenuManager::Existing();
    if (!registry) {
        Engine::Log::Error("{0}: a transition needs a MenuManager", menu.GetObject().Name());
        callback.Invoke();
        return;
    }
    Engine::Ref<Menu> ref(&menu);
    registry->PlayTransition(
        menu, [ref, duration, callback](uint64_t serial) { return PlayWait(ref, serial, duration, callback); });
}

/// From a to b by t, t held to [0, 1].
float Held(float a, float b, float t) {
    // Used for alpha, so an overshooting curve cannot take it past its ends: from 0 to 1, a curve
    // value of 1.1 gives 1. Positions and scales are mixed without this and do overshoot.
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

/// The value of a delayed phase at elapsed seconds: nothing before its
/// delay, then from..to along the shaped fraction, then the end value.
template <class V, class Mix>
bool Phase(float elapsed, float delay, float duration, const Engine::AnimationCurve& curve, Mix mix, V& out,
           const V& to) {
    // False leaves out untouched, and the caller must then set nothing, so the start pose stays
    // during the delay. With delay 0.5 and duration 2, elapsed 1 gives the fraction 0.25, and from
    // 2.5 on out is the end value. A zero duration goes straight to the end value, so the division
    // never sees it.
    if (elapsed < delay) return false;
    if (elapsed < delay + duration) {
        out = mix(Shape(curve, (elapsed - delay) / duration));
    } else {
        out = to;
    }
    return true;
}
}  // namespace

// ---- the base ------------------------------------------------------------------

void Transition::Describe(Engine::TypeBuilder<Transition>& type) {
    type.Name("BriskTools.Menus.Transitions.Transition").Base<Engine::Asset>();
}

// The base has no pose to set, so it only stops what the screen is playing. The overrides below do
// the same through Stop before they set theirs.
void Transition::SetToFrom(Menu& menu) {
    Stop(menu);
}
void Transition::SetToTo(Menu& menu) {
    Stop(menu);
}

void Transition::Stop(Menu& menu) {
    // Stops whatever transition the screen runs, not just one started by this asset, since the
    // registry keeps one routine per screen.
    if (MenuManager* registry = MenuManager::Existing()) registry->StopTransition(menu);
}

// ---- Fade ------------------------------------------------------------------------

void Fade::Describe(Engine::TypeBuilder<Fade>& type) {
    type.Name("BriskTools.Menus.Transitions.Fade").Base<Transition>();
    type.Field("_duration", &Fade::_duration)
        .Field("_fromAlpha", &Fade::_fromAlpha)
        .Field("_toAlpha", &Fade::_toAlpha)
        .Field("_curve", &Fade::_curve);
}

void Fade::Play(Menu& menu, Action callback) {
    // Copied into locals so that the lambdas capture values and not this asset, which may change
    // or go away while they play.
    const float from = _fromAlpha, to = _toAlpha, duration = _duration;
    const Engine::AnimationCurve curve = _curve;
    RunTimeline(
        menu,
        {duration, [=](Menu& m, float elapsed) { SetAlpha(m, Held(from, to, Shape(curve, elapsed / duration))); },
         [to](Menu& m) { SetAlpha(m, to); }},
        std::move(callback));
}

void Fade::SetToFrom(Menu& menu) {
    // Stop comes first here and in the other setters; a routine still running would write its own
    // pose over this one on the next frame.
    Stop(menu);
    SetAlpha(menu, _fromAlpha);
}
void Fade::SetToTo(Menu& menu) {
    Stop(menu);
    SetAlpha(menu, _toAlpha);
}

// ---- Move ------------------------------------------------------------------------

void Move::Describe(Engine::TypeBuilder<Move>& type) {
    type.Name("BriskTools.Menus.Transitions.Move").Base<Transition>();
    type.Field("_duration", &Move::_duration)
        .Field("_curve", &Move::_curve)
        .Field("_from", &Move::_from)
        .Field("_to", &Move::_to);
}

// From (0, -1) to (0, 0) on a body 800 high, a linear move stands at y = -400 halfway. The
// fraction is not clamped, so a curve above 1 carries the body past its target before the end pose
// brings it back.
void Move::Play(Menu& menu, Action callback) {
    // The body's size is read once, at the start.
    const Engine::Vector2 from = Sized(menu, _from), to = Sized(menu, _to);
    const float duration = _duration;
    const Engine::AnimationCurve curve = _curve;
    RunTimeline(menu,
                {duration,
                 [=](Menu& m, float elapsed) { SetPosition(m, from + (to - from) * Shape(curve, elapsed / duration)); },
                 [to](Menu& m) { SetPosition(m, to); }},
                std::move(callback));
}

void Move::SetToFrom(Menu& menu) {
    Stop(menu);
    // Measured from the body's size at this moment, so it can differ from the start of an earlier
    // playing if the body was resized since.
    SetPosition(menu, Sized(menu, _from));
}
void Move::SetToTo(Menu& menu) {
    Stop(menu);
    SetPosition(menu, Sized(menu, _to));
}

// ---- Scale -----------------------------------------------------------------------

void Scale::Describe(Engine::TypeBuilder<Scale>& type) {
    type.Name("BriskTools.Menus.Transitions.Scale").Base<Transition>();
    type.Field("_duration", &Scale::_duration)
        .Field("_curve", &Scale::_curve)
        .Field("_from", &Scale::_from)
        .Field("_to", &Scale::_to);
}

// Not clamped either: from 0 to 1, a curve value of 1.1 shows the body at 1.1 times its size,
// which is how a bounce is made with the curve alone.
void Scale::Play(Menu& menu, Action callback) {
    const Engine::Vector3 from = _from, to = _to;
    const float duration = _duration;
    const Engine::AnimationCurve curve = _curve;
    RunTimeline(
        menu,
        {duration, [=](Menu& m, float elapsed) { SetScale(m, from + (to - from) * Shape(curve, elapsed / duration)); },
         [to](Menu& m) { SetScale(m, to); }},
        std::move(callback));
}

void Scale::SetToFrom(Menu& menu) {
    Stop(menu);
    SetScale(menu, _from);
}
void Scale::SetToTo(Menu& menu) {
    Stop(menu);
    SetScale(menu, _to);
}

// ---- Pop -------------------------------------------------------------------------

void Pop::PopProperties::Describe(Engine::TypeBuilder<PopProperties>& type) {
    type.Name("BriskTools.Menus.Transitions.Pop.PopProperties");
    type.Field("FromAlpha", &PopProperties::FromAlpha)
        .Field("ToAlpha", &PopProperties::ToAlpha)
        .Field("FadeDelay", &PopProperties::FadeDelay)
        .Field("FadeDuration", &PopProperties::FadeDuration)
        .Field("FadeCurve", &PopProperties::FadeCurve)
        .Field("ScaleDelay", &PopProperties::ScaleDelay)
        .Field("ScaleDuration", &PopProperties::ScaleDuration)
        .Field("ScaleCurve", &PopProperties::ScaleCurve)
        .Field("FromScale", &PopProperties::FromScale)
        .Field("ToScale", &PopProperties::ToScale);
}

float Pop::PopProperties::TotalDuration() const {
    // The two phases run side by side, so the later end counts: a fade of 0.25 s without delay and
    // a scale of 0.5 s after 0.25 s take 0.75 s in all.
    return std::max(FadeDelay + FadeDuration, ScaleDelay + ScaleDuration);
}

void Pop::Describe(Engine::TypeBuilder<Pop>& type) {
    type.Name("BriskTools.Menus.Transitions.Pop").Base<Transition>();
    type.Field("_popProperties", &Pop::_popProperties);
}

void Pop::Play(Menu& menu, Action callback) {
    const PopProperties p = _popProperties;
    // The start pose is set here, before the routine runs, because Phase writes nothing during a
    // delay; without it the body would keep its old alpha or scale until the delay is over.
    SetAlpha(menu, p.FromAlpha);
    SetScale(menu, p.FromScale);
    RunTimeline(menu,
                {p.TotalDuration(),
                 [p](Menu& m, float elapsed) {
                     // A placeholder that is never shown: it reaches the body only after Phase has
                     // filled it.
                     float alpha = 0;
                     if (Phase(
                             elapsed, p.FadeDelay, p.FadeDuration, p.FadeCurve,
                             [&](float t) { return Held(p.FromAlpha, p.ToAlpha, t); }, alpha, p.ToAlpha))
                         SetAlpha(m, alpha);
                     Engine::Vector3 scale{0};
                     // The mix is a plain one, so the scale follows an overshooting curve while
                     // the alpha above is held between its ends.
                     if (Phase(
                             elapsed, p.ScaleDelay, p.ScaleDuration, p.ScaleCurve,
                             [&](float t) { return p.FromScale + (p.ToScale - p.FromScale) * t; }, scale, p.ToScale))
                         SetScale(m, scale);
                 },
                 [p](Menu& m) {
                     // Sets both values, since the phase that ends last may not have reached its
                     // target in the last posed frame.
                     SetAlpha(m, p.ToAlpha);
                     SetScale(m, p.ToScale);
                 }},
                std::move(callback));
}

void Pop::SetToFrom(Menu& menu) {
    Stop(menu);
    SetScale(menu, _popProperties.FromScale);
    SetAlpha(menu, _popProperties.FromAlpha);
}
void Pop::SetToTo(Menu& menu) {
    Stop(menu);
    SetScale(menu, _popProperties.ToScale);
    SetAlpha(menu, _popProperties.ToAlpha);
}

// ---- MoveAndFade -------------------------------------------------------------------

void MoveAndFade::MoveFadeProperties::Describe(Engine::TypeBuilder<MoveFadeProperties>& type) {
    type.Name("BriskTools.Menus.Transitions.MoveAndFade.MoveFadeProperties");
    type.Field("FromAlpha", &MoveFadeProperties::FromAlpha)
        .Field("ToAlpha", &MoveFadeProperties::ToAlpha)
        .Field("FadeDelay", &MoveFadeProperties::FadeDelay)
        .Field("FadeDuration", &MoveFadeProperties::FadeDuration)
        .Field("FadeCurve", &MoveFadeProperties::FadeCurve)
        .Field("MoveDelay", &MoveFadeProperties::MoveDelay)
        .Field("MoveDuration", &MoveFadeProperties::MoveDuration)
        .Field("MoveCurve", &MoveFadeProperties::MoveCurve)
        .Field("FromPosition", &MoveFadeProperties::FromPosition)
        .Field("ToPosition", &MoveFadeProperties::ToPosition);
}

float MoveAndFade::MoveFadeProperties::TotalDuration() const {
    // Same rule as for Pop: the later of the two ends, delays included.
    return std::max(FadeDelay + FadeDuration, MoveDelay + MoveDuration);
}

void MoveAndFade::Describe(Engine::TypeBuilder<MoveAndFade>& type) {
    type.Name("BriskTools.Menus.Transitions.MoveAndFade").Base<Transition>();
    type.Field("_moveFadeProperties", &MoveAndFade::_moveFadeProperties);
}

void MoveAndFade::Play(Menu& menu, Action callback) {
    const MoveFadeProperties p = _moveFadeProperties;
    // Turned into pixels once, so the path stays fixed even if the body is resized while it plays.
    const Engine::Vector2 from = Sized(menu, p.FromPosition), to = Sized(menu, p.ToPosition);
    // As in Pop, the start pose has to be in place before any delay begins.
    SetAlpha(menu, p.FromAlpha);
    SetPosition(menu, from);
    RunTimeline(menu,
                {p.TotalDuration(),
                 [p, from, to](Menu& m, float elapsed) {
                     float alpha = 0;
                     if (Phase(
                             elapsed, p.FadeDelay, p.FadeDuration, p.FadeCurve,
                             [&](float t) { return Held(p.FromAlpha, p.ToAlpha, t); }, alpha, p.ToAlpha))
                         SetAlpha(m, alpha);
                     Engine::Vector2 position{0};
                     // During the move delay this returns false and the body stays at from, even
                     // if the fade is already running.
                     if (Phase(
                             elapsed, p.MoveDelay, p.MoveDuration, p.MoveCurve,
                             [&](float t) { return from + (to - from) * t; }, position, to))
                         SetPosition(m, position);
                 },
                 [p, to](Menu& m) {
                     SetAlpha(m, p.ToAlpha);
                     SetPosition(m, to);
                 }},
                std::move(callback));
}

void MoveAndFade::SetToFrom(Menu& menu) {
    Stop(menu);
    SetPosition(menu, Sized(menu, _moveFadeProperties.FromPosition));
    SetAlpha(menu, _moveFadeProperties.FromAlpha);
}
void MoveAndFade::SetToTo(Menu& menu) {
    Stop(menu);
    SetPosition(menu, Sized(menu, _moveFadeProperties.ToPosition));
    SetAlpha(menu, _moveFadeProperties.ToAlpha);
}

// ---- Wait and Animator ---------------------------------------------------------------

void Wait::Describe(Engine::TypeBuilder<Wait>& type) {
    type.Name("BriskTools.Menus.Transitions.Wait").Base<Transition>();
    type.Field("duration", &Wait::duration);
}

void Wait::Play(Menu& menu, Action callback) {
    // Changes nothing on the body; it gives other code, such as a screen's own animator, time to
    // finish before the callback.
    RunWait(menu, duration, std::move(callback));
}

void Animator::Describe(Engine::TypeBuilder<Animator>& type) {
    Engine::DescribeEnum<ParameterTypes>({{"Float", ParameterTypes::Float},
                                          {"Int", ParameterTypes::Int},
                                          {"Bool", ParameterTypes::Bool},
                                          {"Trigger", ParameterTypes::Trigger}});
    type.Name("BriskTools.Menus.Transitions.Animator").Base<Transition>();
    // All three values are stored, but Play reads just the one that parameterType selects, and
    // none for a trigger.
    type.Field("duration", &Animator::duration)
        .Field("parameterType", &Animator::parameterType)
        .Field("parameterName", &Animator::parameterName)
        .Field("parameterValueFloat", &Animator::parameterValueFloat)
        .Field("parameterValueInt", &Animator::parameterValueInt)
        .Field("parameterValueBool", &Animator::parameterValueBool);
}

void Animator::Play(Menu& menu, Action callback) {
    // Takes an animator found on the screen or below it. If there is none, the wait and the
    // callback still happen, so the screen's flow does not stall.
    if (auto* animator = menu.GetComponentInChildren<Engine::Animator>()) {
        switch (parameterType) {
            case ParameterTypes::Float: animator->SetFloat(parameterName, parameterValueFloat); break;
            case ParameterTypes::Int: animator->SetInteger(parameterName, parameterValueInt); break;
            case ParameterTypes::Bool: animator->SetBool(parameterName, parameterValueBool); break;
            case ParameterTypes::Trigger: animator->SetTrigger(parameterName); break;
        }
    }
    // The end comes from duration alone, as the animator's state is never checked: a duration
    // shorter than the clip calls back while it is still moving.
    RunWait(menu, duration, std::move(callback));
}

}  // namespace BriskTools::Menus::Transitions
