/*
 * Runs the controller's state machine and writes the blended result into the transforms.
 * Parameters live in a list looked up by hash, and transitions test them through Holds. Sync
 * rebuilds that list when the controller changes, and the entry points that need a state go
 * through EnterDefaultState first. Advance moves the clock of the current state and of the one
 * being faded to, and Begin is the one place that starts another state after the default. Pose
 * then binds curves to transforms on first use, samples both states and mixes them by the fade's
 * progress.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <cstring>

#include "engine/animation/animation_system.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace {
// Objects just outside the view may reach into it.
constexpr float kViewMargin = 0.25f;
}  // namespace

void Animator::Describe(TypeBuilder<Animator>& type) {
    DescribeEnum<AnimatorCulling>(
        {{"AlwaysAnimate", AnimatorCulling::AlwaysAnimate}, {"CullWhenHidden", AnimatorCulling::CullWhenHidden}});
    DescribeEnum<AnimatorUpdateMode>(
        {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    // Only the settings are registered. Parameter values, the playing state and the bindings are
    // rebuilt from the controller.
    type.Name("Engine.Animator").Base<Component>();
    type.Field("controller", &Animator::controller_)
        .Field("speed", &Animator::speed_)
        .Field("culling", &Animator::culling_)
        .Field("updateMode", &Animator::updateMode_);
}

// The cast to unsigned char keeps bytes above 127 from being sign-extended, which would make the
// number depend on the platform's char. The bits are then copied unchanged into a signed int, so
// results may be negative: an empty name gives -2128831035.
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // 32-bit FNV-1a
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    int32_t out;
    std::memcpy(&out, &h, sizeof out);
    return out;
}

// ---- life cycle and controller ----------------------------------------------

void Animator::OnCreated() {
    Sync();
}
void Animator::OnEnabled() {
    AnimationSystem::Get().Add(*this);
}
// Find, not Get: the runtime may already be gone when the object is disabled, and then there is no
// list to leave.
void Animator::OnDisabled() {
    if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
}

void Animator::SetController(AnimatorController* controller) {
    controller_ = controller;
    Sync();
}

// Does nothing while the controller is the one last built for, so it is cheap to call before every
// lookup. builtFor_ is set before anything else because EnterDefaultState calls back into here;
// that second call then returns at once.
void Animator::Sync() {
    if (controller_ == builtFor_) return;
    builtFor_ = controller_;
    std::vector<Value> old = std::move(values_);
    values_.clear();
    if (AnimatorController* c = controller_.Get()) {
        for (const AnimatorParameter& p : c->parameters) {
            Value v{p.name, StringToHash(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
            // An old value replaces the default only if name hash and type both match, so a
            // parameter that turned from int to float starts at its new default.
            for (const Value& o : old)
                if (o.hash == v.hash && o.type == v.type) v = o;
            values_.push_back(v);
        }
    }
    // Bindings hold clip indices of the old controller, so they must go with it; the next Pose
    // binds again.
    started_ = false;
    bound_ = false;
    bindings_.clear();
    EnterDefaultState();
}

// Runs once per controller. With no controller the state is -1, which StateAt answers with null
// and Advance treats as nothing to play.
void Animator::EnterDefaultState() {
    Sync();
    if (started_) return;
    started_ = true;
    next_.reset();
    AnimatorController* c = controller_.Get();
    current_ = {c ? c->DefaultStateIndex() : -1, 0};
}

std::vector<AnimatorParameter> Animator::Parameters() const {
    AnimatorController* c = controller_.Get();
    return c ? c->parameters : std::vector<AnimatorParameter>{};
}

// ---- parameters ---------------------------------------------------------------

Animator::Value* Animator::Find(int hash) {
    Sync();
    for (Value& v : values_)
        if (v.hash == hash) return &v;
    return nullptr;
}
// Drops const because a lookup may first have to sync with a changed controller.
const Animator::Value* Animator::Find(int hash) const {
    return const_cast<Animator*>(this)->Find(hash);
}

void Animator::SetFloat(int id, float v) {
    if (Value* p = Find(id); p && p->type == AnimatorParameterType::Float) p->f = v;
}
float Animator::GetFloat(int id) const {
    const Value* p = Find(id);
    return p && p->type == AnimatorParameterType::Float ? p->f : 0.0f;
}
void Animator::SetInteger(int id, int v) {
    if (Value* p = Find(id); p && p->type == AnimatorParameterType::Int) p->i = v;
}
int Animator::GetInteger(int id) const {
    const Value* p = Find(id);
    return p && p->type == AnimatorParameterType::Int ? p->i : 0;
}
void Animator::SetBool(int id, bool v) {
    if (Value* p = Find(id); p && p->type == AnimatorParameterType::Bool) p->b = v;
}
// Reads a trigger as well as a bool, though SetBool does not write one.
bool Animator::GetBool(int id) const {
    const Value* p = Find(id);
    return p && (p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger) && p->b;
}
void Animator::SetTrigger(int id) {
    if (Value* p = Find(id); p && p->type == AnimatorParameterType::Trigger) p->b = true;
}
void Animator::ResetTrigger(int id) {
    if (Value* p = Find(id); p && p->type == AnimatorParameterType::Trigger) p->b = false;
}

// ---- states ---------------------------------------------------------------------

const AnimatorState* Animator::StateAt(int index) const {
    AnimatorController* c = controller_.Get();
    if (!c || index < 0 || index >= static_cast<int>(c->states.size())) return nullptr;
    return &c->states[index];
}

const AnimationClip* Animator::ClipOf(int state) const {
    const AnimatorState* s = StateAt(state);
    return s ? controller_->FindClip(s->clip) : nullptr;
}

float Animator::LengthOf(int state) const {
    const AnimationClip* clip = ClipOf(state);
    return clip ? clip->Length() : 1.0f;  // a state without a clip lasts a second
}

// The parameter multiplies the state's own speed: 2 with a parameter of 0.5 gives 1. GetFloat
// yields 0 for an unknown or non-float parameter, so such a state stands still.
float Animator::SpeedOf(int state) const {
    const AnimatorState* s = StateAt(state);
    if (!s) return 0;
    float speed = s->speed;
    if (!s->speedParameter.empty()) speed *= GetFloat(s->speedParameter);
    return speed;
}

AnimatorStateInfo Animator::Info(const Playing& p) const {
    AnimatorStateInfo info;
    const AnimatorState* s = StateAt(p.state);
    if (!s) return info;
    const AnimationClip* clip = ClipOf(p.state);
    info.name = s->name;
    info.nameHash = StringToHash(s->name);
    info.length = LengthOf(p.state);
    info.normalizedTime = p.time / info.length;
    info.speed = SpeedOf(p.state);
    info.loop = clip ? clip->loop : false;
    return info;
}

// Enters the default state first, so a query made before the first Advance already sees it.
AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    const_cast<Animator*>(this)->EnterDefaultState();
    return Info(current_);
}

AnimatorStateInfo Animator::GetNextStateInfo() const {
    return next_ ? Info(*next_) : AnimatorStateInfo{};
}

// Turns normalised time into seconds: 0.5 in a clip of 2 seconds starts at 1. A duration of zero
// or less switches at once and drops a running fade.
void Animator::Begin(int state, float normalizedTime, float duration) {
    Playing p{state, normalizedTime * LengthOf(state)};
    if (duration <= 0) {
        current_ = p;
        next_.reset();
        return;
    }
    // At 0.3 of a 0.4 second fade the target dominates and becomes the new source; at 0.1 the old
    // source stays and the half-faded target is dropped.
    if (next_ && fadeTime_ * 2 > fadeDuration_) current_ = *next_;  // fade on from the stronger side
    next_ = p;
    fadeTime_ = 0;
    fadeDuration_ = duration;
}

// The default state must be entered before the jump, or a later EnterDefaultState would overwrite
// the requested state.
void Animator::Play(std::string_view state, float normalizedTime) {
    EnterDefaultState();
    AnimatorController* c = controller_.Get();
    int i = c ? c->FindState(state) : -1;
    if (i < 0) {
        Log::Warning("{}: the animator has no state '{}'", GetObject().Name(), state);
        return;
    }
    Begin(i, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view state, float duration, float normalizedTime) {
    EnterDefaultState();
    AnimatorController* c = controller_.Get();
    int i = c ? c->FindState(state) : -1;
    if (i < 0) {
        Log::Warning("{}: the animator has no state '{}'", GetObject().Name(), state);
        return;
    }
    Begin(i, normalizedTime, duration);
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const Value* v = Find(StringToHash(c.parameter));
    if (!v) return false;
    // The numeric modes work on one float, so a bool or trigger compares as 1 or 0. A condition on
    // an unknown parameter fails whatever its mode.
    float x = v->type == AnimatorParameterType::Float ? v->f
              : v->type == AnimatorParameterType::Int ? static_cast<float>(v->i)
                                                      : (v->b ? 1.0f : 0.0f);
    switch (c.mode) {
        case ConditionMode::If: return v->b && v->type != AnimatorParameterType::Float;
        case ConditionMode::IfNot: return !v->b && v->type == AnimatorParameterType::Bool;
        case ConditionMode::Greater: return x > c.threshold;
        case ConditionMode::Less: return x < c.threshold;
        case ConditionMode::Equals: return x == c.threshold;
        case ConditionMode::NotEqual: return x != c.threshold;
    }
    return false;
}

// Checks everything before changing anything; a false return leaves parameters and state as they
// were.
bool Animator::TryTransition(const AnimatorTransition& t, bool fromAnyState) {
    int target = controller_->FindState(t.to);
    if (target < 0) return false;
    // Without this, an any-state transition whose conditions stay true would restart its own
    // target again and again.
    if (fromAnyState && target == current_.state && !t.canTransitionToSelf) return false;
    if (!t.hasExitTime && t.conditions.empty()) return false;
    // The time is not wrapped for loops: with a clip of 2 seconds and an exit time of 0.75 this
    // passes from 1.5 seconds on, in later loops too.
    if (t.hasExitTime && current_.time / LengthOf(current_.state) < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions)
        if (!Holds(c)) return false;
    // Triggers are cleared only once all conditions hold. Clearing them during the test would lose
    // a trigger when a later condition fails.
    for (const AnimatorCondition& c : t.conditions)
        if (Value* v = Find(StringToHash(c.parameter)); v && v->type == AnimatorParameterType::Trigger) v->b = false;
    Begin(target, t.offset, t.duration);
    return true;
}

// Order matters: clocks move first, then a finished fade is settled, then transitions are tested
// against the new times, and the pose comes last so it shows the state just chosen.
void Animator::Advance(float deltaTime, bool pose) {
    EnterDefaultState();
    AnimatorController* c = controller_.Get();
    if (!c || !StateAt(current_.state)) return;
    float dt = deltaTime * speed_;
    current_.time += dt * SpeedOf(current_.state);
    if (next_) {
        next_->time += dt * SpeedOf(next_->state);
        // The fade follows the animator's speed but not the states' speeds: at speed 2, a 0.4
        // second fade takes 0.2 seconds.
        fadeTime_ += dt;
        if (fadeTime_ >= fadeDuration_) {
            // The target keeps the time it gained during the fade, so its clip goes on without a
            // jump.
            current_ = *next_;
            next_.reset();
        }
    }
    // A cross-fade runs to its end before the next transition is taken.
    if (!next_) {
        bool taken = false;
        for (const AnimatorTransition& t : c->anyStateTransitions)
            if ((taken = TryTransition(t, true))) break;
        if (!taken) {
            // Copied: a transition may change the current state.
            std::vector<AnimatorTransition> own = c->states[current_.state].transitions;
            for (const AnimatorTransition& t : own)
                if (TryTransition(t, false)) break;
        }
    }
    if (pose) Pose();
}

// ---- posing -----------------------------------------------------------------------

bool Animator::ShouldPose() const {
    if (culling_ == AnimatorCulling::AlwaysAnimate) return true;
    if (Runtime::Current().GetOptions().headless) return false;
    CameraSystem* cameras = CameraSystem::Find();
    if (!cameras) return false;
    Vector3 p = GetTransform().Position();
    for (Camera* cam : cameras->Cameras())
        if (cam->SeesLayer(GetObject().Layer()) && cam->IsInView(p, kViewMargin)) return true;
    return false;
}

// Makes one binding for each path and channel, shared by all clips, so that two states driving the
// same transform can be blended. The rest value is what the transform holds at this moment, before
// the first pose after a controller change is written.
void Animator::Bind() {
    bound_ = true;
    bindings_.clear();
    AnimatorController* c = controller_.Get();
    if (!c) return;
    for (size_t ci = 0; ci < c->clips.size(); ++ci) {
        const AnimationClip& clip = c->clips[ci];
        for (size_t k = 0; k < clip.curves.size(); ++k) {
            const ClipCurve& curve = clip.curves[k];
            Binding* b = nullptr;
            for (Binding& x : bindings_)
                if (x.path == curve.path && x.channel == curve.channel) b = &x;
            if (!b) {
                Transform* t = curve.path.empty() ? &GetTransform() : GetTransform().Find(curve.path);
                if (!t) continue;  // nothing of that name: the curve drives nothing
                // Each clip starts at -1, meaning it has no curve here; the loop fills in those
                // that do. If a clip repeats a path and channel, its last curve counts.
                Binding n{curve.path, curve.channel, t, {}, std::vector<int>(c->clips.size(), -1)};
                n.rest = curve.channel == ClipChannel::Position ? t->LocalPosition()
                         : curve.channel == ClipChannel::Scale  ? t->LocalScale()
                                                                : t->LocalEulerAngles();
                bindings_.push_back(std::move(n));
                b = &bindings_.back();
            }
            b->curveOfClip[ci] = static_cast<int>(k);
        }
    }
}

// Gives the rest value when the state has no clip or the clip no curve for this binding, so a fade
// into such a state eases back to rest.
Vector3 Animator::Sample(const Binding& b, const Playing& p) const {
    const AnimationClip* clip = ClipOf(p.state);
    if (!clip) return b.rest;
    // The index comes from the clip's place in the controller's array, so the clip must be an
    // element of that array and not a copy.
    size_t ci = static_cast<size_t>(clip - controller_->clips.data());
    int k = b.curveOfClip[ci];
    if (k < 0) return b.rest;
    const ClipCurve& curve = clip->curves[k];
    float length = clip->Length();
    // At 5 seconds in a clip of 2, a looping clip is read at 1 and any other stays at 2. Rounding
    // down also wraps negative times from reverse play: -0.5 reads at 1.5.
    float t = clip->loop ? p.time - std::floor(p.time / length) * length : Maths::Clamp(p.time, 0, length);
    Vector3 v = b.rest;
    if (!curve.x.Empty()) v.x = curve.x.Evaluate(t);
    if (!curve.y.Empty()) v.y = curve.y.Evaluate(t);
    if (!curve.z.Empty()) v.z = curve.z.Evaluate(t);
    return v;
}

void Animator::Pose() {
    if (!bound_) Bind();
    // The weight is 0 without a fade, and then both samples are the same, so the current state is
    // written unmixed.
    float w = next_ && fadeDuration_ > 0 ? Maths::Clamp01(fadeTime_ / fadeDuration_) : 0.0f;
    for (const Binding& b : bindings_) {
        Transform* t = b.target.Get();
        if (!t) continue;
        Vector3 a = Sample(b, current_);
        Vector3 z = next_ ? Sample(b, *next_) : a;
        switch (b.channel) {
            case ClipChannel::Position: t->SetLocalPosition(Maths::Lerp(a, z, w)); break;
            case ClipChannel::Scale: t->SetLocalScale(Maths::Lerp(a, z, w)); break;
            case ClipChannel::Rotation:
                // Angles become quaternions before mixing, so the turn follows an arc between the
                // two rotations instead of blending each Euler axis by itself.
                t->SetLocalRotation(Maths::Slerp(Maths::FromEuler(a), Maths::FromEuler(z), w));
                break;
        }
    }
}

}  // namespace Engine
