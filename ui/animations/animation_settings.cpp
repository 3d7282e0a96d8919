/*
 * Turns animation presets into motion on UI rects. CreateInstance reads the rect's present pose
 * and fixes a from pose and a to pose in an AnimationInstance; Pass then runs as a routine, turns
 * elapsed real time into a ratio through the preset's curve, and hands that ratio to
 * UpdateCallback, which writes position, rotation or scale to the rect. FadePass is a separate
 * routine that moves a canvas group's alpha on its own delay and duration. The presets keep no
 * progress in themselves: timers live in the routines and poses in the instance, so one preset can
 * serve several rects at once. Play only forwards to AnimationService.
 */
#include "ui/animations/animation_settings.h"

#include "engine/core/time.h"
#include "ui/animations/animation_service.h"

namespace BriskTools::Menus::Animations {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// A ratio outside 0 to 1 goes past the end points, which is how a curve can overshoot: from 1 to
// 1.2 at ratio 1.5 gives 1.3.
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
/// Spherical and the short way, with t unclamped so that curves overshoot.
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // The short way limits what a pair of angles can express: from 0 to 270 degrees the rect turns
    // 90 degrees backwards, and from 0 to 360 it does not turn at all. Normalizing keeps the
    // result a unit quaternion, since slerp falls back to a plain linear mix when the two
    // rotations are almost equal.
    return glm::normalize(glm::slerp(a, b, t));
}
Quaternion AboutZ(float degrees) {
    return Engine::Maths::AngleAxis(degrees, Engine::Maths::Forward);
}

// Like the two helpers below, this uses Rt() without a check, so the caller must first make sure
// the rect still exists. The ratio is the curve's output, not the share of time passed.
void ApplyAnchoredPosition(AnimationInstance& instance, float ratio) {
    Vector3 p = LerpUnclamped(instance.FromPos(), instance.ToPos(), ratio);
    instance.Rt()->SetAnchoredPosition({p.x, p.y});
}
void ApplyRotation(AnimationInstance& instance, float ratio) {
    instance.Rt()->GetTransform().SetLocalRotation(SlerpUnclamped(instance.FromRot(), instance.ToRot(), ratio));
}
void ApplyScale(AnimationInstance& instance, float ratio) {
    instance.Rt()->GetTransform().SetLocalScale(LerpUnclamped(instance.FromScale(), instance.ToScale(), ratio));
}

/// The scale pair of the kinds that scale: the rect's own scale, or the field on all three axes.
std::pair<Vector3, Vector3> ScalePair(const Engine::RectTransform& rt, bool initialFrom, float from, bool initialTo,
                                      float to) {
    // The scale is read when the instance is made, not when the preset is loaded, so "initial"
    // means whatever scale the rect has at that moment. With both flags set the two ends are equal
    // and the scale stays put.
    Vector3 current = rt.GetTransform().LocalScale();
    return {initialFrom ? current : Vector3(from), initialTo ? current : Vector3(to)};
}

}  // namespace

// ---- the base ---------------------------------------------------------------

void AnimationSettings::Describe(Engine::TypeBuilder<AnimationSettings>& type) {
    // These two enums are registered here once for the whole family; AnimationDirection also types
    // the slide presets' _type field, which is why SlideSettings registers only its own Direction.
    Engine::DescribeEnum<AnimationPlayBackType>({{"PlayOnce", AnimationPlayBackType::PlayOnce},
                                                 {"Loop", AnimationPlayBackType::Loop},
                                                 {"PingPong", AnimationPlayBackType::PingPong}});
    Engine::DescribeEnum<AnimationDirection>({{"In", AnimationDirection::In}, {"Out", AnimationDirection::Out}});
    type.Name("BriskTools.Menus.Animations.AnimationSettings").Base<Engine::Asset>();
    type.Field("_duration", &AnimationSettings::_duration)
        .Field("_delay", &AnimationSettings::_delay)
        .Field("_curve", &AnimationSettings::_curve)
        .Field("_playBackType", &AnimationSettings::_playBackType)
        .Field("_delayBeforeFirstIteration", &AnimationSettings::_delayBeforeFirstIteration)
        .Field("_fade", &AnimationSettings::_fade)
        .Field("_fadeDelay", &AnimationSettings::_fadeDelay)
        .Field("_fadeDuration", &AnimationSettings::_fadeDuration)
        .Field("_fadeDirection", &AnimationSettings::_fadeDirection);
}

// An overrideDelay above 0 takes the place of _delay for this pass only; the overload without it
// leaves the preset's delay in force.
std::shared_ptr<AnimationInstance> AnimationSettings::Play(Engine::RectTransform* rt, float overrideDelay,
                                                           Engine::TweenCallback onEnd) {
    return AnimationService::Play(rt, this, overrideDelay, std::move(onEnd));
}
std::shared_ptr<AnimationInstance> AnimationSettings::Play(Engine::RectTransform* rt, Engine::TweenCallback onEnd) {
    return AnimationService::Play(rt, this, std::move(onEnd));
}

Engine::Routine AnimationSettings::AnimationDefinition(Engine::Component& caster, Engine::RectTransform& rt,
                                                       std::shared_ptr<AnimationInstance> instance, float delay,
                                                       std::function<void()> endCallback, bool reversed) {
    // The references become Refs before the coroutine starts. A routine outlives this call and may
    // be resumed after the rect or the preset is gone; a Ref can be tested then, a plain reference
    // or this could not.
    return Pass(Engine::Ref<AnimationSettings>(this), Engine::Ref<Engine::Component>(&caster),
                Engine::Ref<Engine::RectTransform>(&rt), std::move(instance), delay, std::move(endCallback), reversed);
}
Engine::Routine AnimationSettings::AnimationDefinition(Engine::Component& caster, Engine::RectTransform& rt,
                                                       std::shared_ptr<AnimationInstance> instance,
                                                       std::function<void()> endCallback, bool reversed) {
    return AnimationDefinition(caster, rt, std::move(instance), _delay, std::move(endCallback), reversed);
}
Engine::Routine AnimationSettings::FadeAnimation(Engine::CanvasGroup& group, std::function<void()> endCallback,
                                                 bool reversed) {
    return FadePass(Engine::Ref<AnimationSettings>(this), Engine::Ref<Engine::CanvasGroup>(&group),
                    std::move(endCallback), reversed);
}

// Plays the preset once over the rect, forward or reversed. The end callback runs only when the
// pass reaches its last line: losing the preset or the rect on the way ends the routine silently,
// so nothing that must happen in every case may depend on the callback.
Engine::Routine AnimationSettings::Pass(Engine::Ref<AnimationSettings> self, Engine::Ref<Engine::Component> caster,
                                        Engine::Ref<Engine::RectTransform> rt,
                                        std::shared_ptr<AnimationInstance> instance, float delay,
                                        std::function<void()> endCallback, bool reversed) {
    if (!self || !rt || !caster) co_return;
    // A caller without an instance gets one built from the rect's pose right now, before the
    // delay, so moving the rect during the delay does not change the two poses.
    if (!instance) instance = self->CreateInstance(*caster, *rt);
    float timer = 0;
    // Records whether the routine has yielded at least once, which the zero-length check after the
    // loop relies on.
    bool waited = false;
    if (delay > 0) {
        // Unless _delayBeforeFirstIteration is set, the rect takes its starting pose at once and
        // holds it through the delay; with the flag it stays as it was until the delay is over. A
        // reversed pass starts from the curve's end, hence the 1.
        if (!self->_delayBeforeFirstIteration) self->UpdateCallback(*instance, self->ValueFromCurve(reversed ? 1 : 0));
        co_await Engine::SecondsUnscaled(delay);
        waited = true;
    }
    // The preset is tested before its duration is read because it may have gone during the last
    // wait. A duration of 0 or less skips the loop, so the division below never sees 0. With a
    // duration of 0.5 and frames of 0.2 seconds the shares are 0, 0.4 and 0.8; the timer then
    // stands at 0.6 and the loop ends.
    while (self && timer < self->_duration) {
        if (!rt) co_return;
        float share = timer / self->_duration;
        self->UpdateCallback(*instance, self->ValueFromCurve(reversed ? 1 - share : share));
        timer += Engine::Time::UnscaledDelta();
        co_await Engine::NextFrame();
        waited = true;
    }
    // A pass that loops lasts at least a frame: a zero-length one would
    // otherwise start its successor inside itself, without end.
    if (self && !waited && self->_playBackType != AnimationPlayBackType::PlayOnce) co_await Engine::NextFrame();
    if (!self || !rt) co_return;
    // The loop stops short of the full share, so the exact end pose is set here. It must come
    // before the callback, which may start the next pass on the same rect.
    self->UpdateCallback(*instance, self->ValueFromCurve(reversed ? 0 : 1));
    if (endCallback) endCallback();
}

// Fades the group's alpha in a straight line, without the preset's curve. A missing group or a
// _fadeDuration of 0 or less means no fade and no end callback.
Engine::Routine AnimationSettings::FadePass(Engine::Ref<AnimationSettings> self, Engine::Ref<Engine::CanvasGroup> group,
                                            std::function<void()> endCallback, bool reversed) {
    if (!self || self->_fadeDuration <= 0 || !group) co_return;
    const bool in = self->_fadeDirection == AnimationDirection::In;
    const float alpha = group->Alpha();
    // A group caught between the two ends carries on from its present alpha; one standing at
    // exactly 0 or 1 runs the full range, so fading in a group already at 1 first drops it to 0.
    // The length shrinks to match: fading in from 0.25 with a duration of 2 seconds covers 0.75 of
    // the range and takes 1.5 seconds.
    const bool partial = alpha != 0 && alpha != 1;
    const float target = in ? 1.0f : 0.0f;
    const float start = partial ? alpha : (in ? 0.0f : 1.0f);
    if (self->_fadeDelay > 0) {
        // Holds the starting alpha through the delay, so a group about to fade in does not show at
        // full strength while it waits.
        group->SetAlpha(reversed ? target : start);
        co_await Engine::SecondsUnscaled(self->_fadeDelay);
        // The preset is needed once more, for the length below. After that the fade works from
        // local values and depends only on the group, so it finishes even if the preset goes away.
        if (!self || !group) co_return;
    }
    // A resumed fade keeps the speed of a full one.
    const float length = partial ? self->_fadeDuration * (in ? 1 - start : start) : self->_fadeDuration;
    float timer = 0;
    while (timer < length) {
        if (!group) co_return;
        float share = timer / length;
        group->SetAlpha(Engine::Maths::LerpUnclamped(start, target, reversed ? 1 - share : share));
        timer += Engine::Time::UnscaledDelta();
        co_await Engine::NextFrame();
    }
    if (!group) co_return;
    // Sets the exact final alpha, which the last step of the loop falls short of. A reversed fade
    // ends on start, which is the partial alpha if the fade was resumed from one.
    group->SetAlpha(reversed ? start : target);
    if (endCallback) endCallback();
}

// ---- the kinds --------------------------------------------------------------

void BounceSettings::Describe(Engine::TypeBuilder<BounceSettings>& type) {
    Engine::DescribeEnum<Direction>({{"Uniform", Direction::Uniform},
                                     {"Horizontal", Direction::Horizontal},
                                     {"Vertical", Direction::Vertical},
                                     {"SquashHorizontal", Direction::SquashHorizontal},
                                     {"SquashVertical", Direction::SquashVertical}});
    type.Name("BriskTools.Menus.Animations.BounceSettings").Base<AnimationSettings>();
    type.Field("_amount", &BounceSettings::_amount).Field("_direction", &BounceSettings::_direction);
}
// The amount is added to the rect's scale, not multiplied: 0.2 takes a scale of 1 to 1.2 and a
// scale of 2 to 2.2. The squash kinds take from one axis what they add to the other, so 0.2 on a
// scale of 1 gives 1.2 by 0.8. The rect is back at its own scale only if the curve's last ratio is
// 0; a last ratio of 1 leaves it at the target.
std::shared_ptr<AnimationInstance> BounceSettings::CreateInstance(Engine::Component& caster,
                                                                  Engine::RectTransform& rt) {
    const Vector3 s = rt.GetTransform().LocalScale();
    const float a = _amount;
    Vector3 from = s, to;
    switch (_direction) {
        case Direction::Uniform: to = s + Vector3(a, a, a); break;
        case Direction::Horizontal: to = s + Vector3(a, 0, 0); break;
        case Direction::Vertical: to = s + Vector3(0, a, 0); break;
        case Direction::SquashHorizontal: to = s + Vector3(a, -a, 0); break;
        case Direction::SquashVertical: to = s + Vector3(-a, a, 0); break;
        // A value outside the five kinds gives scale 0 at both ends, so the rect shrinks to
        // nothing for the whole pass.
        default: from = to = Vector3(0); break;
    }
    return AnimationInstance::Scale(caster, rt, from, to, *this);
}
void BounceSettings::UpdateCallback(AnimationInstance& instance, float ratio) {
    // The instance holds the rect weakly, so the rect may be gone by the time an update arrives;
    // the other kinds guard in the same way.
    if (instance.Rt()) ApplyScale(instance, ratio);
}

void ScaleSettings::Describe(Engine::TypeBuilder<ScaleSettings>& type) {
    type.Name("BriskTools.Menus.Animations.ScaleSettings").Base<AnimationSettings>();
    type.Field("_useInitialScaleFrom", &ScaleSettings::_useInitialScaleFrom)
        .Field("_from", &ScaleSettings::_from)
        .Field("_useInitialScaleTo", &ScaleSettings::_useInitialScaleTo)
        .Field("_to", &ScaleSettings::_to);
}
std::shared_ptr<AnimationInstance> ScaleSettings::CreateInstance(Engine::Component& caster, Engine::RectTransform& rt) {
    auto [from, to] = ScalePair(rt, _useInitialScaleFrom, _from, _useInitialScaleTo, _to);
    return AnimationInstance::Scale(caster, rt, from, to, *this);
}
void ScaleSettings::UpdateCallback(AnimationInstance& instance, float ratio) {
    if (instance.Rt()) ApplyScale(instance, ratio);
}

void SlideSettings::Describe(Engine::TypeBuilder<SlideSettings>& type) {
    Engine::DescribeEnum<Direction>({{"Top", Direction::Top},
                                     {"Bottom", Direction::Bottom},
                                     {"Right", Direction::Right},
                                     {"Left", Direction::Left}});
    type.Name("BriskTools.Menus.Animations.SlideSettings").Base<AnimationSettings>();
    type.Field("_direction", &SlideSettings::_direction)
        .Field("_type", &SlideSettings::_type)
        .Field("_absolute", &SlideSettings::_absolute)
        .Field("_offset", &SlideSettings::_offset);
}
// One end of the slide is the rect's position when the instance is made, the other lies away from
// it along the direction, by default at twice the rect's size on that axis. A rect 100 high at y
// 50 sliding in from Top starts at y 250 and ends at 50.
std::shared_ptr<AnimationInstance> SlideSettings::CreateInstance(Engine::Component& caster, Engine::RectTransform& rt) {
    const Vector2 p = rt.AnchoredPosition();
    const Vector2 size = rt.SizeDelta();
    Vector2 u{0};
    float d = 0;
    bool known = true;
    switch (_direction) {
        case Direction::Top: u = {0, 1}, d = 2 * size.y; break;
        case Direction::Bottom: u = {0, -1}, d = 2 * size.y; break;
        case Direction::Right: u = {1, 0}, d = 2 * size.x; break;
        case Direction::Left: u = {-1, 0}, d = 2 * size.x; break;
        default: known = false; break;
    }
    // _offset replaces the distance only, not the direction or the origin: with 300, the rect at y
    // 50 sliding in from Top starts at y 350. A negative offset puts the far end on the opposite
    // side.
    if (_absolute) d = _offset;
    // An unknown direction slides from or to the parent's anchor point.
    const Vector2 away = known ? p + u * d : Vector2(0);
    // A _type that is neither In nor Out leaves both ends at zero, so the rect sits at its anchor
    // point for the whole pass.
    Vector2 from{0}, to{0};
    if (_type == AnimationDirection::In)
        from = away, to = p;
    else if (_type == AnimationDirection::Out)
        from = p, to = away;
    return AnimationInstance::Translate(caster, rt, Vector3(from, 0), Vector3(to, 0), *this);
}
void SlideSettings::UpdateCallback(AnimationInstance& instance, float ratio) {
    if (instance.Rt()) ApplyAnchoredPosition(instance, ratio);
}

void SlideScaleSettings::Describe(Engine::TypeBuilder<SlideScaleSettings>& type) {
    type.Name("BriskTools.Menus.Animations.SlideScaleSettings").Base<SlideSettings>();
    type.Field("_useInitialScaleFrom", &SlideScaleSettings::_useInitialScaleFrom)
        .Field("_from", &SlideScaleSettings::_from)
        .Field("_useInitialScaleTo", &SlideScaleSettings::_useInitialScaleTo)
        .Field("_to", &SlideScaleSettings::_to);
}
std::shared_ptr<AnimationInstance> SlideScaleSettings::CreateInstance(Engine::Component& caster,
                                                                      Engine::RectTransform& rt) {
    auto [from, to] = ScalePair(rt, _useInitialScaleFrom, _from, _useInitialScaleTo, _to);
    auto instance = SlideSettings::CreateInstance(caster, rt);
    // The slide's instance already holds the two positions; the scales are multiplied into the
    // same poses, so a single ratio drives both parts and they stay in step.
    instance->MultiplyFromMatrix(AnimationMatrix::Scaling(from)).MultiplyToMatrix(AnimationMatrix::Scaling(to));
    return instance;
}
void SlideScaleSettings::UpdateCallback(AnimationInstance& instance, float ratio) {
    if (!instance.Rt()) return;
    ApplyAnchoredPosition(instance, ratio);
    ApplyScale(instance, ratio);
}

void SlideSpinSettings::Describe(Engine::TypeBuilder<SlideSpinSettings>& type) {
    type.Name("BriskTools.Menus.Animations.SlideSpinSettings").Base<SlideSettings>();
    // Here _from and _to are angles in degrees about the Z axis, whereas in SlideScaleSettings the
    // same names hold scales.
    type.Field("_from", &SlideSpinSettings::_from).Field("_to", &SlideSpinSettings::_to);
}
std::shared_ptr<AnimationInstance> SlideSpinSettings::CreateInstance(Engine::Component& caster,
                                                                     Engine::RectTransform& rt) {
    auto instance = SlideSettings::CreateInstance(caster, rt);
    instance->MultiplyFromMatrix(AnimationMatrix::Rotation(AboutZ(_from)))
        .MultiplyToMatrix(AnimationMatrix::Rotation(AboutZ(_to)));
    return instance;
}
void SlideSpinSettings::UpdateCallback(AnimationInstance& instance, float ratio) {
    if (!instance.Rt()) return;
    ApplyAnchoredPosition(instance, ratio);
    ApplyRotation(instance, ratio);
}

void SlideSpinScaleSettings::Describe(Engine::TypeBuilder<SlideSpinScaleSettings>& type) {
    type.Name("BriskTools.Menus.Animations.SlideSpinScaleSettings").Base<SlideSpinSettings>();
    // The scale fields need names of their own because _from and _to are inherited from
    // SlideSpinSettings as angles.
    type.Field("_useInitialScaleFrom", &SlideSpinScaleSettings::_useInitialScaleFrom)
        .Field("_fromScale", &SlideSpinScaleSettings::_fromScale)
        .Field("_useInitialScaleTo", &SlideSpinScaleSettings::_useInitialScaleTo)
        .Field("_toScale", &SlideSpinScaleSettings::_toScale);
}
std::shared_ptr<AnimationInstance> SlideSpinScaleSettings::CreateInstance(Engine::Component& caster,
                                                                          Engine::RectTransform& rt) {
    auto [from, to] = ScalePair(rt, _useInitialScaleFrom, _fromScale, _useInitialScaleTo, _toScale);
    auto instance = SlideSpinSettings::CreateInstance(caster, rt);
    // The scale goes in last, after the base classes have put in translation and then rotation,
    // which is the order AnimationMatrix is made for.
    instance->MultiplyFromMatrix(AnimationMatrix::Scaling(from)).MultiplyToMatrix(AnimationMatrix::Scaling(to));
    return instance;
}
void SlideSpinScaleSettings::UpdateCallback(AnimationInstance& instance, float ratio) {
    if (!instance.Rt()) return;
    ApplyAnchoredPosition(instance, ratio);
    ApplyRotation(instance, ratio);
    ApplyScale(instance, ratio);
}

void SpinSettings::Describe(Engine::TypeBuilder<SpinSettings>& type) {
    type.Name("BriskTools.Menus.Animations.SpinSettings").Base<AnimationSettings>();
    type.Field("_from", &SpinSettings::_from).Field("_to", &SpinSettings::_to);
}
std::shared_ptr<AnimationInstance> SpinSettings::CreateInstance(Engine::Component& caster, Engine::RectTransform& rt) {
    // The angles are absolute, not added to the rect's present rotation: a rect standing at 30
    // degrees with _from at 0 jumps to 0 when a forward pass begins.
    return AnimationInstance::Rotate(caster, rt, AboutZ(_from), AboutZ(_to), *this);
}
void SpinSettings::UpdateCallback(AnimationInstance& instance, float ratio) {
    if (instance.Rt()) ApplyRotation(instance, ratio);
}

void SpinScaleSettings::Describe(Engine::TypeBuilder<SpinScaleSettings>& type) {
    type.Name("BriskTools.Menus.Animations.SpinScaleSettings").Base<SpinSettings>();
    type.Field("_useInitialScaleFrom", &SpinScaleSettings::_useInitialScaleFrom)
        .Field("_fromScale", &SpinScaleSettings::_fromScale)
        .Field("_useInitialScaleTo", &SpinScaleSettings::_useInitialScaleTo)
        .Field("_toScale", &SpinScaleSettings::_toScale);
}
std::shared_ptr<AnimationInstance> SpinScaleSettings::CreateInstance(Engine::Component& caster,
                                                                     Engine::RectTransform& rt) {
    // The scales are taken from _fromScale and _toScale, as the inherited _from and _to are the
    // spin's angles.
    auto [from, to] = ScalePair(rt, _useInitialScaleFrom, _fromScale, _useInitialScaleTo, _toScale);
    auto instance = SpinSettings::CreateInstance(caster, rt);
    instance->MultiplyFromMatrix(AnimationMatrix::Scaling(from)).MultiplyToMatrix(AnimationMatrix::Scaling(to));
    return instance;
}
void SpinScaleSettings::UpdateCallback(AnimationInstance& instance, float ratio) {
    if (!instance.Rt()) return;
    ApplyRotation(instance, ratio);
    Vector3 s = LerpUnclamped(instance.FromScale(), instance.ToScale(), ratio);
    instance.Rt()->GetTransform().SetLocalScale({s.x, s.y, 0});
}

void FadeSettings::Describe(Engine::TypeBuilder<FadeSettings>& type) {
    type.Name("BriskTools.Menus.Animations.FadeSettings").Base<AnimationSettings>();
}
std::shared_ptr<AnimationInstance> FadeSettings::CreateInstance(Engine::Component& caster, Engine::RectTransform& rt) {
    // No poses are passed, so both keep their default of no offset, no rotation and scale 1.
    // Unlike the other kinds, this one does not read the rect's pose.
    return std::make_shared<AnimationInstance>(caster, rt, *this);
}

}  // namespace BriskTools::Menus::Animations
