/*
 * Plays animations on UI rects, at most one listed per rect, through routines run by a single host
 * component. AnimationService::Play stops whatever the rect was doing, lists a new
 * AnimationInstance and starts it. The instance runs passes, restarting itself for loops and
 * ping-pong, and its end or its stop takes the entry off the list again. An AnimationSequence
 * feeds its steps through that same Play, each step's end action starting the next. Canvas group
 * fades and delayed actions use the host's routines too, but stay outside the list.
 */
#include "ui/animations/animation_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/routine_scheduler.h"
#include "ui/framework/menu_manager.h"
#include "ui/framework/transitions/transition.h"

namespace BriskTools::Menus::Animations {

namespace {

/// What would be static: the host and the running animation of each rect,
/// in the order they started.
struct ServiceState {
    Engine::Ref<AnimationService> instance;
    std::vector<std::pair<Engine::Ref<Engine::RectTransform>, std::shared_ptr<AnimationInstance>>> animations;
};
// The state sits in the current Runtime's storage and not in a C++ static, so it belongs to that
// runtime and does not carry over into another one.
ServiceState& State() {
    return Engine::Runtime::Current().GetStorage().Get<ServiceState>();
}

// Clears the caller's handle as well, so a second stop through the same variable does nothing.
void StopHandle(Engine::RoutineHandle& handle) {
    if (handle) Engine::Runtime::Current().Routines().Stop(handle);
    handle = {};
}

// An unset action gives an empty function, not a wrapper around nothing. The tests of the form if
// (onEnd) further down rely on that, since a wrapper would always count as set.
std::function<void()> Invoker(Action onEnd) {
    if (!onEnd.IsSet()) return {};
    return [onEnd = std::move(onEnd)] { onEnd.Invoke(); };
}

}  // namespace

// ---- poses ------------------------------------------------------------------

AnimationMatrix AnimationMatrix::operator*(const AnimationMatrix& m) const {
    // The right-hand pose applies first, inside the frame of the left one. With a left translation
    // of 10 along x, a scale of 2 and no rotation, a right translation of 3 along x ends at 10 + 2
    // x 3 = 16. The scales are multiplied without regard to rotation.
    return {translation + rotation * (scale * m.translation), rotation * m.rotation, scale * m.scale};
}

// ---- one animation ----------------------------------------------------------

AnimationInstance::AnimationInstance(Engine::Component& caster, Engine::RectTransform& rt, AnimationSettings& animation,
                                     const AnimationMatrix& from, const AnimationMatrix& to)
    : _rt(&rt), _settings(&animation), _caster(&caster), _fromMatrix(from), _toMatrix(to) {}

std::shared_ptr<AnimationInstance> AnimationInstance::Translate(Engine::Component& caster, Engine::RectTransform& rt,
                                                                const Engine::Vector3& from, const Engine::Vector3& to,
                                                                AnimationSettings& animation) {
    // Nothing moves until Start. The instance has to be owned by a shared_ptr, as here and in the
    // two factories below, because Start calls shared_from_this, which throws without such an
    // owner.
    return std::make_shared<AnimationInstance>(caster, rt, animation, AnimationMatrix::Translation(from),
                                               AnimationMatrix::Translation(to));
}
std::shared_ptr<AnimationInstance> AnimationInstance::Rotate(Engine::Component& caster, Engine::RectTransform& rt,
                                                             const Engine::Quaternion& from,
                                                             const Engine::Quaternion& to,
                                                             AnimationSettings& animation) {
    return std::make_shared<AnimationInstance>(caster, rt, animation, AnimationMatrix::Rotation(from),
                                               AnimationMatrix::Rotation(to));
}
std::shared_ptr<AnimationInstance> AnimationInstance::Scale(Engine::Component& caster, Engine::RectTransform& rt,
                                                            const Engine::Vector3& from, const Engine::Vector3& to,
                                                            AnimationSettings& animation) {
    return std::make_shared<AnimationInstance>(caster, rt, animation, AnimationMatrix::Scaling(from),
                                               AnimationMatrix::Scaling(to));
}

// m goes on the right, so it acts within the start pose already set, and the order of several
// calls matters. Returning the instance lets these calls be chained ahead of Play.
AnimationInstance& AnimationInstance::MultiplyFromMatrix(const AnimationMatrix& m) {
    _fromMatrix = _fromMatrix * m;
    return *this;
}
AnimationInstance& AnimationInstance::MultiplyToMatrix(const AnimationMatrix& m) {
    _toMatrix = _toMatrix * m;
    return *this;
}

AnimationInstance& AnimationInstance::Play(float delay, Action onEnd) {
    Start(delay, Invoker(std::move(onEnd)));
    return *this;
}

// Runs one pass; loops and ping-pong come back here for each further one. If the settings, the
// caster or the rect has gone, it returns without calling onEnd, which is also how a loop ends
// once its rect is destroyed.
void AnimationInstance::Start(float delay, std::function<void()> onEnd) {
    AnimationSettings* settings = _settings.Get();
    Engine::Component* caster = _caster.Get();
    Engine::RectTransform* rt = _rt.Get();
    if (!settings || !caster || !rt) return;
    // The chains below capture self, so the instance outlives the caller's pointer for as long as
    // a pass still holds its chain.
    std::shared_ptr<AnimationInstance> self = shared_from_this();

    // What follows a pass: a loop restarts before the caller hears of the
    // first pass's end, and later passes carry no callback of the caller's.
    std::function<void()> chain;
    switch (settings->PlayBackType()) {
        case AnimationSettings::AnimationPlayBackType::PlayOnce:
            // The handle is cleared before the caller is told. If onEnd starts this instance
            // again, clearing afterwards would wipe out the new pass's handle and Stop could no
            // longer reach it.
            chain = [self, onEnd] {
                self->_routine = {};
                if (onEnd) onEnd();
            };
            break;
        case AnimationSettings::AnimationPlayBackType::PingPong:
            // Each Start flips the direction once more, so the passes alternate.
            _reversed = !_reversed;  // so the first pass runs back from the curve's value at 1
            [[fallthrough]];
        case AnimationSettings::AnimationPlayBackType::Loop:
            // The restart passes a delay of 0 and no callback. An animation played with a delay of
            // 2 therefore waits before its first pass only, and the caller's onEnd runs once
            // however long the loop goes on.
            chain = [self, onEnd] {
                self->Start(0, {});
                if (onEnd) onEnd();
            };
            break;
        default: chain = onEnd; break;
    }

    if (settings->Fade()) {
        // The lookup happens once, and finding nothing is remembered too, so a looping rect
        // without a CanvasGroup is not searched on every pass. A group added after the first pass
        // is not picked up.
        if (!_canvasGroupLookedUp) {
            _canvasGroup = Engine::Ref<Engine::CanvasGroup>(rt->GetComponent<Engine::CanvasGroup>());
            _canvasGroupLookedUp = true;
        }
        if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
            StopHandle(_fadeRoutine);
            // The number marks this fade. An older fade that reports its end late finds a higher
            // count and leaves the newer handle alone.
            const uint64_t fade = ++_fades;
            Engine::RoutineHandle h = caster->StartRoutine(settings->FadeAnimation(
                *group,
                [self, fade] {
                    if (self->_fades == fade) self->_fadeRoutine = {};
                },
                _reversed));
            if (_fades == fade) _fadeRoutine = h;
        }
    }

    // Starting again while a pass is running replaces it. Without the stop, two routines would
    // write to the same rect.
    StopHandle(_routine);
    // Say this is pass 1 and it ends inside StartRoutine: its chain calls Start, which makes the
    // count 2 and stores the handle of pass 2. Back here 1 no longer equals 2, so the finished
    // handle does not overwrite the live one.
    const uint64_t pass = ++_passes;
    Engine::RoutineHandle h =
        delay > 0 ? caster->StartRoutine(settings->AnimationDefinition(*caster, *rt, self, delay, chain, _reversed))
                  : caster->StartRoutine(settings->AnimationDefinition(*caster, *rt, self, chain, _reversed));
    // A pass that ended inside StartRoutine may have started the next one.
    if (_passes == pass) _routine = h;
}

// The routines are stopped before the pose is set, so neither can write over it. The pose comes
// from the curve's value at 1 whichever way the pass was running. The onEnd given to Start is not
// called; only OnStopped is raised.
AnimationInstance& AnimationInstance::Stop() {
    StopHandle(_routine);
    StopHandle(_fadeRoutine);
    if (AnimationSettings* settings = _settings.Get()) settings->UpdateCallback(*this, settings->ValueFromCurve(1));
    OnStopped.Invoke();
    return *this;
}

// ---- sequences --------------------------------------------------------------

AnimationSequence::AnimationSequence(Engine::RectTransform& rt,
                                     std::vector<Engine::Ref<AnimationSettings>> animationsToPlay)
    : _rt(&rt), _animationsToPlay(std::move(animationsToPlay)) {}

// Called once from outside and then by the end of each step. After the last step the list is
// emptied, and the index stays past its end, so further calls do nothing. A looping step calls
// back after its first pass, and the next step's Play then stops the loop.
void AnimationSequence::Play() {
    if (_currentIndex >= _animationsToPlay.size()) {
        _animationsToPlay.clear();
        return;
    }
    // Advance before playing: a step that ends at once plays the next one
    // from inside this call, and must not find itself again.
    AnimationSettings* next = _animationsToPlay[_currentIndex++].Get();
    AnimationService* host = AnimationService::Instance();
    auto self = shared_from_this();
    // The captured self keeps the sequence alive between steps, so the caller may drop the
    // returned pointer.
    AnimationService::Play(_rt.Get(), next, Action::Bind(host, [self] { self->Play(); }));
}

// Emptying the list first means that a later Play finds nothing left to run. The rect is then
// stopped by the service, which ends whatever animation is listed for it.
void AnimationSequence::Stop() {
    _animationsToPlay.clear();
    if (_rt) AnimationService::Stop(_rt.Get());
}

// ---- the service ------------------------------------------------------------

void AnimationService::Describe(Engine::TypeBuilder<AnimationService>& type) {
    type.Name("BriskTools.Menus.Animations.AnimationService").Base<Engine::Component>();
}

// A host that is waiting to be destroyed counts as absent, so Instance makes a new one and does
// not start routines on an object about to go.
bool AnimationService::Exists() {
    AnimationService* host = State().instance.Get();
    return host && !host->IsDestroyPending();
}

AnimationService* AnimationService::Instance() {
    return Exists() ? State().instance.Get() : Create();
}

// Unlike Instance, this never creates a host, and callers must be ready for null.
AnimationService* AnimationService::Existing() {
    return Exists() ? State().instance.Get() : nullptr;
}

AnimationService* AnimationService::Create() {
    Engine::SceneObject& o = Engine::SceneObject::Create(INSTANCE_NAME);
    AnimationService& host = o.AddComponent<AnimationService>();
    // The host is recorded before the menu manager is asked for, so a call to Instance from in
    // there would find this host and not make a second. With no menu manager the object is left
    // without a parent.
    State().instance = Engine::Ref<AnimationService>(&host);
    if (MenuManager* registry = MenuManager::Instance()) {
        o.GetTransform().SetParent(&registry->GetTransform(), false);
        o.GetTransform().SetLocalPosition(Engine::Vector3(0));
    }
    return &host;
}

// Both the rect and the instance must match. When B has replaced A on a rect, a late call for A
// finds B's entry and leaves it in place. Calling it for an entry already gone is harmless.
void AnimationService::Forget(const Engine::Ref<Engine::RectTransform>& rt, const AnimationInstance* instance) {
    auto& list = State().animations;
    std::erase_if(list, [&](const auto& entry) { return entry.first == rt && entry.second.get() == instance; });
}

std::shared_ptr<AnimationInstance> AnimationService::Play(Engine::RectTransform* rt, AnimationSettings* animationToPlay,
                                                          Action onEnd) {
    return Play(rt, animationToPlay, 0, std::move(onEnd));
}

// Returns null, and never calls onEnd, when the rect or the setting is missing.
std::shared_ptr<AnimationInstance> AnimationService::Play(Engine::RectTransform* rt, AnimationSettings* animationToPlay,
                                                          float delay, Action onEnd) {
    if (!rt || rt->IsDestroyPending()) {
        Engine::Log::Warning("Trying to animate a null RectTransform...");
        return nullptr;
    }
    if (!animationToPlay) {
        Engine::Log::Warning("Trying to play a null AnimationSetting...");
        return nullptr;
    }
    ServiceState& state = State();
    // Entries of rects destroyed mid-pass are of no use to anyone.
    std::erase_if(state.animations, [](const auto& entry) { return !entry.first; });

    const Engine::Ref<Engine::RectTransform> key(rt);
    auto it = std::find_if(state.animations.begin(), state.animations.end(),
                           [&](const auto& entry) { return entry.first == key; });
    if (it != state.animations.end()) {
        // The copy is needed because Stop raises OnStopped, and the listener added below erases
        // this very entry. After that the iterator is no longer valid and the list may have
        // dropped the last reference.
        std::shared_ptr<AnimationInstance> old = it->second;
        old->Stop();  // the end pose, which the new animation starts from
        Forget(key, old.get());
    }

    AnimationService& host = *Instance();
    std::shared_ptr<AnimationInstance> instance = animationToPlay->CreateInstance(host, *rt);
    // This raw pointer serves only for comparison in Forget and is never followed. Capturing the
    // shared_ptr in the OnStopped listener would make the instance own itself and never be freed.
    const AnimationInstance* who = instance.get();
    std::function<void()> callerEnd = Invoker(std::move(onEnd));
    std::function<void()> chain = callerEnd;
    // Only a play-once animation leaves the list by itself. Loops and ping-pong stay listed after
    // the caller hears of the first pass, until something stops them.
    if (animationToPlay->PlayBackType() == AnimationSettings::AnimationPlayBackType::PlayOnce)
        chain = [key, who, callerEnd] {
            Forget(key, who);  // no longer animated when the caller hears of the end
            if (callerEnd) callerEnd();
        };
    // Listed before it starts, because an animation that ends at once runs its chain inside Start.
    // Added afterwards, its entry would stay behind and IsAnimated would keep answering true.
    state.animations.emplace_back(key, instance);
    instance->Start(delay, std::move(chain));
    instance->OnStopped.Add(&host, [key, who] { Forget(key, who); });
    return instance;
}

std::shared_ptr<AnimationSequence> AnimationService::Play(
    Engine::RectTransform* rt, const std::vector<Engine::Ref<AnimationSettings>>& animationsToPlay) {
    if (!rt || rt->IsDestroyPending()) {
        Engine::Log::Warning("Trying to animate a null RectTransform...");
        return nullptr;
    }
    if (animationsToPlay.empty()) {
        Engine::Log::Warning("Trying to play a null AnimationSetting sequence...");
        return nullptr;
    }
    // Made as a shared_ptr because Play calls shared_from_this. The sequence takes its own copy of
    // the list, so the caller's vector may change afterwards.
    auto sequence = std::make_shared<AnimationSequence>(*rt, animationsToPlay);
    sequence->Play();
    return sequence;
}

// The routine runs on the host but is not listed, so StopAllAnimations does not end it; the
// returned handle does.
Engine::RoutineHandle AnimationService::Play(Engine::Routine routine) {
    return Instance()->StartRoutine(std::move(routine));
}

// The handle comes by value, so only this copy is cleared and the caller's variable keeps its old
// value.
void AnimationService::Stop(Engine::RoutineHandle handle) {
    StopHandle(handle);
}

void AnimationService::Stop(Engine::RectTransform* rt) {
    if (!rt) return;
    const Engine::Ref<Engine::RectTransform> key(rt);
    auto& list = State().animations;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == key; });
    if (it == list.end()) return;
    // Held here for the same reason as in Play: stopping erases the entry, and the Forget below
    // then finds nothing left to remove.
    std::shared_ptr<AnimationInstance> instance = it->second;
    instance->Stop();
    Forget(key, instance.get());
}

void AnimationService::Stop(const std::shared_ptr<AnimationInstance>& instance) {
    // Goes by the instance's rect, so it acts on the animation listed there at the moment of the
    // call.
    if (instance) Stop(instance->Rt());
}

bool AnimationService::IsAnimated(const Engine::RectTransform* rt) {
    if (!rt) return false;
    // The cast is needed only to build the key for the comparison; the rect itself is not changed.
    const Engine::Ref<Engine::RectTransform> key(const_cast<Engine::RectTransform*>(rt));
    auto& list = State().animations;
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.first == key; });
}

void AnimationService::StopAllAnimations() {
    // Each stop removes its entry, so walk a copy.
    auto copy = State().animations;
    // A rect destroyed in the meantime gives null here, which Stop ignores. Since these are stops,
    // the callers' end actions do not run.
    for (auto& [rt, instance] : copy) Stop(rt.Get());
}

// Settings are compared by address, so two assets holding equal values count as different.
std::vector<std::shared_ptr<AnimationInstance>> AnimationService::InstancesPlayingSetting(
    const AnimationSettings* setting) {
    std::vector<std::shared_ptr<AnimationInstance>> out;
    for (auto& [rt, instance] : State().animations)
        if (instance->Settings() == setting) out.push_back(instance);
    return out;
}

Engine::RoutineHandle AnimationService::ActionIn(Action action, float delay) {
    return Instance()->StartRoutine(DelayingAction(std::move(action), delay));
}

// An unset action ends the routine at once, without waiting. The parameters are taken by value
// because a coroutine keeps its own copies of those, and the action has to last through the wait.
Engine::Routine AnimationService::DelayingAction(Action action, float delay) {
    if (!action.IsSet()) co_return;
    co_await Engine::Seconds(delay);
    action.Invoke();
}

void AnimationService::FadeIn(Engine::CanvasGroup& group, float duration, Action onEnd) {
    Fade(group, INVISIBLE, VISIBLE, duration, std::move(onEnd));
}
void AnimationService::FadeOut(Engine::CanvasGroup& group, float duration, Action onEnd) {
    Fade(group, VISIBLE, INVISIBLE, duration, std::move(onEnd));
}

// Each group has one record, created on its first fade, and a new fade stops the one before it.
// The stopped fade's onEnd is not called, and the alpha jumps to the new from value without
// blending.
void AnimationService::Fade(Engine::CanvasGroup& group, float from, float to, float duration, Action onEnd) {
    const Engine::Ref<Engine::CanvasGroup> key(&group);
    CanvasGroupInfo& info = _playingCanvasGroups[key];
    info.CanvasGroup = key;
    StopHandle(info.Routine);
    info.Routine = StartRoutine(Fading(key, from, to, duration, std::move(onEnd)));
}

Engine::Routine AnimationService::Fading(Engine::Ref<Engine::CanvasGroup> group, float from, float to, float duration,
                                         Action onEnd) {
    // Progress comes from the clock and not from a frame count. A fade from 0 to 1 over 2 seconds
    // that began at 10 shows 0.25 at 10.5. With a duration of 0 the loop body never runs, so there
    // is no division by zero.
    const float start = Engine::Time::Now();
    if (group) group->SetAlpha(from);
    while (Engine::Time::Now() < start + duration) {
        // The group may be destroyed between two frames. The fade then ends quietly, without
        // onEnd.
        if (!group) co_return;
        group->SetAlpha(Engine::Maths::LerpUnclamped(from, to, (Engine::Time::Now() - start) / duration));
        co_await Engine::NextFrame();
    }
    if (!group) co_return;
    // The last frame inside the loop usually falls a little short, at 0.99 say, so the exact end
    // value is set here before the caller hears of it.
    group->SetAlpha(to);
    onEnd.Invoke();
}

// ---- extensions -------------------------------------------------------------

std::shared_ptr<AnimationInstance> AnimationExtends::PlayAnimation(Engine::RectTransform* rt,
                                                                   AnimationSettings* animationToPlay, Action onEnd) {
    return AnimationService::Play(rt, animationToPlay, std::move(onEnd));
}
std::shared_ptr<AnimationInstance> AnimationExtends::PlayAnimation(Engine::RectTransform* rt,
                                                                   AnimationSettings* animationToPlay, float delay,
                                                                   Action onEnd) {
    return AnimationService::Play(rt, animationToPlay, delay, std::move(onEnd));
}
std::shared_ptr<AnimationSequence> AnimationExtends::PlayAnimationSequence(
    Engine::RectTransform* rt, const std::vector<Engine::Ref<AnimationSettings>>& animationsToPlay) {
    return AnimationService::Play(rt, animationsToPlay);
}
std::vector<std::shared_ptr<AnimationInstance>> AnimationExtends::PlayAnimationDispatch(
    const std::vector<Engine::RectTransform*>& rts, AnimationSettings* animationToPlay) {
    std::vector<std::shared_ptr<AnimationInstance>> out;
    // A rect that cannot be animated still adds a null, so the results line up with the input by
    // index. A rect given twice has its first animation stopped by the second.
    for (Engine::RectTransform* rt : rts) out.push_back(AnimationService::Play(rt, animationToPlay));
    return out;
}
std::vector<std::shared_ptr<AnimationInstance>> AnimationExtends::PlayAnimationDispatch(
    const std::vector<Engine::RectTransform*>& rts, const std::vector<AnimationSettings*>& animationsToPlay) {
    std::vector<std::shared_ptr<AnimationInstance>> out;
    // Pairs are made up to the shorter list: three rects and two settings give two animations, and
    // the third rect is left alone.
    const size_t n = std::min(rts.size(), animationsToPlay.size());
    for (size_t i = 0; i < n; ++i) out.push_back(AnimationService::Play(rts[i], animationsToPlay[i]));
    return out;
}

}  // namespace BriskTools::Menus::Animations
