#pragma once
// AnimationService: plays tween presets (animation_settings.h) on UI rects,
// one running animation per rect. Playing a preset on a rect that is already
// animated first stops the old animation at its end pose, and the new one
// starts from there, so bounces never pile up.
//
// Every routine of the service runs on one host component, "[Animation
// Service]", made on first use under the screen registry when there is one:
// the presets' passes and fades, canvas-group fades, delayed actions and any
// routine handed to it. An animation therefore goes on while the animated
// rect's own object is inactive. The presets count real time; the service's
// own fades and delayed actions count game time.
//
//     AnimationService::Play(rect, bounce, Engine::TweenCallback::Bind(this, &Counter::OnBounced));

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "engine/tween/tween.h"
#include "ui/animations/animation_settings.h"

namespace BriskTools::Menus::Animations {

/// A callback bound to an owner; it is dropped with that owner.
using Action = Engine::TweenCallback;

/// A pose as translation x rotation x scale. Composing keeps that form: the
/// presets only ever multiply a translation by a rotation and then a scale,
/// and a pose of scale 0 keeps the rotation it was given.
struct AnimationMatrix {
    Engine::Vector3 translation{0};
    Engine::Quaternion rotation{1, 0, 0, 0};
    Engine::Vector3 scale{1};

    static AnimationMatrix Translation(const Engine::Vector3& t) { return {t, {1, 0, 0, 0}, Engine::Vector3(1)}; }
    static AnimationMatrix Rotation(const Engine::Quaternion& q) { return {Engine::Vector3(0), q, Engine::Vector3(1)}; }
    static AnimationMatrix Scaling(const Engine::Vector3& s) { return {Engine::Vector3(0), {1, 0, 0, 0}, s}; }
    /// m on the right: m's parts are applied first.
    AnimationMatrix operator*(const AnimationMatrix& m) const;
};

/// One running animation: a preset, a rect and the two poses it moves between.
class AnimationInstance : public std::enable_shared_from_this<AnimationInstance> {
public:
    AnimationInstance(Engine::Component& caster, Engine::RectTransform& rt, AnimationSettings& animation,
                      const AnimationMatrix& from = {}, const AnimationMatrix& to = {});

    static std::shared_ptr<AnimationInstance> Translate(Engine::Component& caster, Engine::RectTransform& rt,
                                                        const Engine::Vector3& from, const Engine::Vector3& to,
                                                        AnimationSettings& animation);
    static std::shared_ptr<AnimationInstance> Rotate(Engine::Component& caster, Engine::RectTransform& rt,
                                                     const Engine::Quaternion& from, const Engine::Quaternion& to,
                                                     AnimationSettings& animation);
    static std::shared_ptr<AnimationInstance> Scale(Engine::Component& caster, Engine::RectTransform& rt,
                                                    const Engine::Vector3& from, const Engine::Vector3& to,
                                                    AnimationSettings& animation);

    AnimationInstance& MultiplyFromMatrix(const AnimationMatrix& m);
    AnimationInstance& MultiplyToMatrix(const AnimationMatrix& m);

    /// Starts a pass; a delay above 0 replaces the preset's own for this
    /// pass only. onEnd comes once, after the first pass: a looping or
    /// ping-pong animation has started its next pass by then.
    AnimationInstance& Play(Action onEnd = {}) { return Play(0, std::move(onEnd)); }
    AnimationInstance& Play(float delay, Action onEnd);
    /// Stops both routines and leaves the rect on the forward end pose
    /// (curve value 1), the canvas group's alpha where the fade had it.
    /// Raises OnStopped; the end callback never comes.
    AnimationInstance& Stop();
    Engine::Event<> OnStopped;

    Engine::RectTransform* Rt() const { return _rt.Get(); }
    AnimationSettings* Settings() const { return _settings.Get(); }
    /// The running pose routine, or an empty handle.
    Engine::RoutineHandle Routine() const { return _routine; }
    bool Reversed() const { return _reversed; }

    Engine::Vector3 FromPos() const { return _fromMatrix.translation; }
    Engine::Vector3 ToPos() const { return _toMatrix.translation; }
    void SetFromPos(const Engine::Vector3& p) { _fromMatrix.translation = p; }
    void SetToPos(const Engine::Vector3& p) { _toMatrix.translation = p; }
    Engine::Vector3 FromScale() const { return _fromMatrix.scale; }
    Engine::Vector3 ToScale() const { return _toMatrix.scale; }
    Engine::Quaternion FromRot() const { return _fromMatrix.rotation; }
    Engine::Quaternion ToRot() const { return _toMatrix.rotation; }

private:
    friend class AnimationService;
    /// A pass whose end chain is the service's own.
    void Start(float delay, std::function<void()> onEnd);

    Engine::Ref<Engine::RectTransform> _rt;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    bool _canvasGroupLookedUp = false;
    Engine::Ref<AnimationSettings> _settings;
    Engine::Ref<Engine::Component> _caster;
    Engine::RoutineHandle _routine;
    Engine::RoutineHandle _fadeRoutine;
    // Passes and fades started, so that one ending inside its own start
    // leaves its successor's handle in place.
    uint64_t _passes = 0, _fades = 0;
    AnimationMatrix _fromMatrix, _toMatrix;
    bool _reversed = false;
};

/// Presets played one after another on one rect, each from the previous
/// one's end pose; a looping step hands on after its first pass.
class AnimationSequence : public std::enable_shared_from_this<AnimationSequence> {
public:
    AnimationSequence(Engine::RectTransform& rt, std::vector<Engine::Ref<AnimationSettings>> animationsToPlay);
    /// Plays the next preset; once all have played, nothing.
    void Play();
    /// Stops the running step; no later step starts.
    void Stop();
    bool IsOver() const { return _animationsToPlay.empty(); }

private:
    Engine::Ref<Engine::RectTransform> _rt;
    std::vector<Engine::Ref<AnimationSettings>> _animationsToPlay;
    size_t _currentIndex = 0;
};

class AnimationService final : public Engine::Component {
public:
    static constexpr const char* INSTANCE_NAME = "[Animation Service]";
    static constexpr float VISIBLE = 1, INVISIBLE = 0;

    struct CanvasGroupInfo {
        Engine::Ref<Engine::CanvasGroup> CanvasGroup;
        Engine::RoutineHandle Routine;
    };

    static void Describe(Engine::TypeBuilder<AnimationService>& type);

    /// The host, made when missing.
    static AnimationService* Instance();
    /// The host if it is there; never makes one.
    static AnimationService* Existing();

    /// Starts the preset on the rect; none, with a warning, for a missing
    /// rect or preset.
    static std::shared_ptr<AnimationInstance> Play(Engine::RectTransform* rt, AnimationSettings* animationToPlay,
                                                   Action onEnd = {});
    static std::shared_ptr<AnimationInstance> Play(Engine::RectTransform* rt, AnimationSettings* animationToPlay,
                                                   float delay, Action onEnd);
    static std::shared_ptr<AnimationSequence> Play(Engine::RectTransform* rt,
                                                   const std::vector<Engine::Ref<AnimationSettings>>& animationsToPlay);
    /// Any routine, run by the host.
    static Engine::RoutineHandle Play(Engine::Routine routine);
    static void Stop(Engine::RoutineHandle handle);
    /// Stops the rect's animation at its end pose and forgets it.
    static void Stop(Engine::RectTransform* rt);
    static void Stop(const std::shared_ptr<AnimationInstance>& instance);
    static bool IsAnimated(const Engine::RectTransform* rt);
    static void StopAllAnimations();
    static std::vector<std::shared_ptr<AnimationInstance>> InstancesPlayingSetting(const AnimationSettings* setting);
    /// Calls the action after delay seconds of game time.
    static Engine::RoutineHandle ActionIn(Action action, float delay);

    /// The group's alpha from 0 to 1 (or 1 to 0) over duration seconds of
    /// game time, restarting a fade the group is in.
    void FadeIn(Engine::CanvasGroup& group, float duration, Action onEnd = {});
    void FadeOut(Engine::CanvasGroup& group, float duration, Action onEnd = {});

private:
    static AnimationService* Create();
    static bool Exists();
    /// Forgets the rect's entry when it is still that instance's.
    static void Forget(const Engine::Ref<Engine::RectTransform>& rt, const AnimationInstance* instance);
    void Fade(Engine::CanvasGroup& group, float from, float to, float duration, Action onEnd);
    static Engine::Routine Fading(Engine::Ref<Engine::CanvasGroup> group, float from, float to, float duration,
                                  Action onEnd);
    static Engine::Routine DelayingAction(Action action, float delay);

    std::map<Engine::Ref<Engine::CanvasGroup>, CanvasGroupInfo> _playingCanvasGroups;
};

/// The service's calls on rects, for call sites that read better that way.
struct AnimationExtends {
    static std::shared_ptr<AnimationInstance> PlayAnimation(Engine::RectTransform* rt,
                                                            AnimationSettings* animationToPlay, Action onEnd = {});
    static std::shared_ptr<AnimationInstance> PlayAnimation(Engine::RectTransform* rt,
                                                            AnimationSettings* animationToPlay, float delay,
                                                            Action onEnd);
    static std::shared_ptr<AnimationSequence> PlayAnimationSequence(
        Engine::RectTransform* rt, const std::vector<Engine::Ref<AnimationSettings>>& animationsToPlay);
    /// One preset on every rect, in rect order.
    static std::vector<std::shared_ptr<AnimationInstance>> PlayAnimationDispatch(
        const std::vector<Engine::RectTransform*>& rts, AnimationSettings* animationToPlay);
    /// Preset i on rect i, for as many as both lists have.
    static std::vector<std::shared_ptr<AnimationInstance>> PlayAnimationDispatch(
        const std::vector<Engine::RectTransform*>& rts, const std::vector<AnimationSettings*>& animationsToPlay);
};

}  // namespace BriskTools::Menus::Animations
