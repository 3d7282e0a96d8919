#pragma once
// Tweens: values that move to a target over time, written as game rules.
//
//     Tween::Move(car, lane.CarTarget(), 0.8f).SetEase(Ease::OutSine).OnComplete(this, &Lane::OnCarArrived);
//     Tween::LocalMoveY(wall, 0, 0.5f).SetEase(Ease::OutElastic);
//     Tween::DelayedCall(this, 0.1f, &Worker::UpdateTarget);
//     co_await Tween::Scale(body, 0, 0.15f).SetEase(Ease::InBack).Wait();
//
// A tween reads its start value at its first update, after its delay, and
// never completes inside the call that makes it, even at zero duration. It
// ends exactly on its end value (on the curve's last value when a curve is
// its ease) before its completion callback. Tweens run in the frame's tween
// phase, in creation order, so of two on one property the later writes last.
// A tween goes on while its target is inactive and dies silently with it;
// each callback belongs to an owner and is skipped once that owner is gone.
// Killing a tween neither completes it nor raises its completion.
//
// Tweens run on game time and delayed calls on unscaled time unless told
// otherwise. The default ease is OutQuad. Handles are an index and a
// generation: a handle to a finished tween reads as inactive and ignores
// every call.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/maths/maths.h"
#include "engine/runtime.h"
#include "engine/scheduling/routine.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace Engine {

class Transform;

enum class LoopType {
    Restart,      // every loop runs from the start value again
    Yoyo,         // back and forth: two loops end on the start value
    Incremental,  // every loop goes on from where the last one ended
};

enum class RotateMode {
    Shortest,   // the short way round, whatever the angles say
    FullTurns,  // Euler angles as given: 360 about Y is one whole turn
};

/// Data names them: "Restart", "Yoyo", "Incremental"; "Shortest", "FullTurns".
template <>
EnumInfo& EnumOf<LoopType>();
template <>
EnumInfo& EnumOf<RotateMode>();

/// The clock a tween runs on.
enum class TweenClock { Game, Unscaled };

/// Calls a tween makes, each bound to an owner that it is dropped with.
struct TweenCallback {
    Ref<Entity> owner;
    void (*thunk)(Entity& owner, const TweenCallback& self) = nullptr;
    unsigned char method[16] = {};  // a member function pointer, for thunk
    std::function<void()> function;

    bool IsSet() const { return thunk || function; }
    void Invoke() const;

    template <class C>
    static TweenCallback Bind(C* owner, void (C::*m)()) {
        static_assert(std::is_base_of_v<Entity, C>, "callbacks belong to an engine object");
        static_assert(sizeof(m) <= sizeof(method));
        TweenCallback c;
        c.owner = Ref<Entity>(static_cast<Entity*>(owner));
        std::memcpy(c.method, &m, sizeof m);
        c.thunk = [](Entity& e, const TweenCallback& self) {
            void (C::*mm)();
            std::memcpy(&mm, self.method, sizeof mm);
            (static_cast<C&>(e).*mm)();
        };
        return c;
    }
    template <class F>
    static TweenCallback Bind(const Entity* owner, F&& f) {
        TweenCallback c;
        c.owner = Ref<Entity>(const_cast<Entity*>(owner));
        c.function = std::forward<F>(f);
        return c;
    }
};

namespace Detail {

/// How a tween reads and writes a property that is not a pose: a getter and
/// a setter of its owner, packed into four floats.
struct TweenAccessor {
    void (*get)(Entity& owner, const TweenAccessor& self, Vector4& out) = nullptr;
    void (*set)(Entity& owner, const TweenAccessor& self, const Vector4& value) = nullptr;
    unsigned char getter[16] = {}, setter[16] = {};
    std::function<Vector4()> getFunction;
    std::function<void(const Vector4&)> setFunction;
};

template <class V>
struct TweenValue;
template <>
struct TweenValue<float> {
    static constexpr int kSize = 1;
    static Vector4 Pack(float v) { return {v, 0, 0, 0}; }
    static float Unpack(const Vector4& v) { return v.x; }
};
template <>
struct TweenValue<Vector2> {
    static constexpr int kSize = 2;
    static Vector4 Pack(const Vector2& v) { return {v.x, v.y, 0, 0}; }
    static Vector2 Unpack(const Vector4& v) { return {v.x, v.y}; }
};
template <>
struct TweenValue<Vector3> {
    static constexpr int kSize = 3;
    static Vector4 Pack(const Vector3& v) { return {v.x, v.y, v.z, 0}; }
    static Vector3 Unpack(const Vector4& v) { return {v.x, v.y, v.z}; }
};
template <>
struct TweenValue<Vector4> {
    static constexpr int kSize = 4;
    static Vector4 Pack(const Vector4& v) { return v; }
    static Vector4 Unpack(const Vector4& v) { return v; }
};
template <>
struct TweenValue<Color> {
    static constexpr int kSize = 4;
    static Vector4 Pack(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    static Color Unpack(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
};

template <class C, class G, class S>
TweenAccessor MakeAccessor(G getter, S setter) {
    static_assert(sizeof(G) <= 16 && sizeof(S) <= 16);
    using V = std::remove_cvref_t<std::invoke_result_t<G, const C&>>;
    TweenAccessor a;
    std::memcpy(a.getter, &getter, sizeof getter);
    std::memcpy(a.setter, &setter, sizeof setter);
    a.get = [](Entity& e, const TweenAccessor& self, Vector4& out) {
        G g;
        std::memcpy(&g, self.getter, sizeof g);
        out = TweenValue<V>::Pack((static_cast<const C&>(e).*g)());
    };
    a.set = [](Entity& e, const TweenAccessor& self, const Vector4& value) {
        S s;
        std::memcpy(&s, self.setter, sizeof s);
        (static_cast<C&>(e).*s)(TweenValue<V>::Unpack(value));
    };
    return a;
}

struct TweenRecord;
class TweenSystemAccess;

}  // namespace Detail

/// A handle to a tween, a sequence or a delayed call. Copies name the same
/// tween; an empty or stale handle ignores every call.
class TweenHandle {
public:
    TweenHandle() = default;

    /// Alive: not yet completed, killed or dead with its target.
    bool IsActive() const;
    /// Alive and not paused.
    bool IsPlaying() const;
    /// Stops it where it stands. With complete, first jumps it to its end
    /// and raises its completion.
    void Kill(bool complete = false);
    /// Jumps to the end (of the current loop when it loops forever), then
    /// completes; the completion is raised unless told otherwise.
    void Complete(bool withCallbacks = true);
    void Pause();
    void Play();

    /// One loop's length, or every loop's; -1 when it loops forever.
    float Duration(bool includeLoops = false) const;
    /// Time played since its delay ended, over every loop.
    float Elapsed() const;
    int CompletedLoops() const;

    /// Resumes a routine once the tween has completed or died:
    /// `co_await tween.Wait();`
    WaitAwaiter Wait() const;

    uint32_t SlotIndex() const { return index_; }
    uint32_t SlotGeneration() const { return generation_; }
    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;
    explicit operator bool() const { return IsActive(); }

protected:
    friend class Detail::TweenSystemAccess;
    friend class TweenSystem;
    friend class Sequence;
    Detail::TweenRecord* Find() const;
    void SetDelayImpl(float seconds);
    void SetEaseImpl(Ease ease, Eases::Shape shape);
    void SetCurveImpl(const AnimationCurve& curve);
    void SetLoopsImpl(int loops, LoopType type);
    void SetRelativeImpl(bool relative);
    void SetSpeedBasedImpl(bool speedBased);
    void SetClockImpl(TweenClock clock);
    void SetIdImpl(const Entity* id);
    void OnStartImpl(TweenCallback c);
    void OnUpdateImpl(TweenCallback c);
    void OnCompleteImpl(TweenCallback c);
    void OnKillImpl(TweenCallback c);

    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0: empty
};

/// The options every kind of tween takes, each returning the handle.
template <class Self>
class TweenOptions : public TweenHandle {
public:
    /// Seconds to wait before it starts; the start value is read after it.
    Self& SetDelay(float seconds) { return SetDelayImpl(seconds), self(); }
    Self& SetEase(Ease ease, Eases::Shape shape = {}) { return SetEaseImpl(ease, shape), self(); }
    /// The curve's time axis is read from 0 to its last key; the tween ends
    /// on its last value, so a curve that comes back to 0 returns to the start.
    Self& SetEase(const AnimationCurve& curve) { return SetCurveImpl(curve), self(); }
    /// Total number of loops (1: play once; -1: forever).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) { return SetLoopsImpl(loops, type), self(); }
    /// The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) { return SetRelativeImpl(relative), self(); }
    /// The duration given is a speed, in units (or degrees) per second.
    Self& SetSpeedBased(bool speedBased = true) { return SetSpeedBasedImpl(speedBased), self(); }
    Self& SetUnscaled(bool unscaled = true) {
        return SetClockImpl(unscaled ? TweenClock::Unscaled : TweenClock::Game), self();
    }
    /// An extra key for KillTweensOf and its kin, beside the target.
    Self& SetId(const Entity& id) { return SetIdImpl(&id), self(); }

    template <class C>
    Self& OnStart(C* owner, void (C::*method)()) {
        return OnStartImpl(TweenCallback::Bind(owner, method)), self();
    }
    template <class F>
    Self& OnStart(const Entity* owner, F&& f) {
        return OnStartImpl(TweenCallback::Bind(owner, std::forward<F>(f))), self();
    }
    /// After every write, including the last one.
    template <class C>
    Self& OnUpdate(C* owner, void (C::*method)()) {
        return OnUpdateImpl(TweenCallback::Bind(owner, method)), self();
    }
    template <class F>
    Self& OnUpdate(const Entity* owner, F&& f) {
        return OnUpdateImpl(TweenCallback::Bind(owner, std::forward<F>(f))), self();
    }
    template <class C>
    Self& OnComplete(C* owner, void (C::*method)()) {
        return OnCompleteImpl(TweenCallback::Bind(owner, method)), self();
    }
    template <class F>
    Self& OnComplete(const Entity* owner, F&& f) {
        return OnCompleteImpl(TweenCallback::Bind(owner, std::forward<F>(f))), self();
    }
    /// When it ends by completing or by Kill, after any completion; not when
    /// it dies with its target.
    template <class C>
    Self& OnKill(C* owner, void (C::*method)()) {
        return OnKillImpl(TweenCallback::Bind(owner, method)), self();
    }
    template <class F>
    Self& OnKill(const Entity* owner, F&& f) {
        return OnKillImpl(TweenCallback::Bind(owner, std::forward<F>(f))), self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenOptions<Tween> {
public:
    // Positions: world or local, all axes or one (the others are left alone).
    static Tween Move(Transform& t, const Vector3& to, float duration);
    static Tween MoveX(Transform& t, float to, float duration) { return MoveAxis(t, 0, to, duration, false); }
    static Tween LocalMove(Transform& t, const Vector3& to, float duration);
    static Tween LocalMoveX(Transform& t, float to, float duration) { return MoveAxis(t, 0, to, duration, true); }
    static Tween LocalMoveY(Transform& t, float to, float duration) { return MoveAxis(t, 1, to, duration, true); }
    static Tween LocalMoveZ(Transform& t, float to, float duration) { return MoveAxis(t, 2, to, duration, true); }

    // Rotations: to Euler angles (degrees) or a quaternion, the short way
    // unless told to follow the angles as given.
    static Tween Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween Rotate(Transform& t, const Quaternion& to, float duration);
    static Tween LocalRotate(Transform& t, const Vector3& euler, float duration,
                             RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform& t, const Quaternion& to, float duration);

    // Local scale.
    static Tween Scale(Transform& t, const Vector3& to, float duration);
    static Tween Scale(Transform& t, float uniform, float duration) { return Scale(t, Vector3(uniform), duration); }
    static Tween ScaleX(Transform& t, float to, float duration) { return ScaleAxis(t, 0, to, duration); }
    static Tween ScaleZ(Transform& t, float to, float duration) { return ScaleAxis(t, 2, to, duration); }

    /// Swings the local pose out by punch and back, vibrato half-swings in
    /// all, fading; elasticity (0..1) scales the swings back past the start.
    /// Ends on the start pose. Linear unless an ease is set.
    static Tween PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
    /// Punch in Euler degrees.
    /// Jitters the local pose by up to strength on each axis, vibrato times
    /// a second, fading out unless told not to. Ends on the start pose.
    static Tween ShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                               bool fadeOut = true);

    /// Moves to a world point in jumps arcs of the given height. The ease
    /// shapes the way along; each arc is a parabola in time.
    static Tween Jump(Transform& t, const Vector3& to, float height, int jumps, float duration);
    static Tween LocalJump(Transform& t, const Vector3& to, float height, int jumps, float duration);

    /// Any property of an engine object through its getter and setter:
    /// `Tween::To(image, &Image::FillAmount, &Image::SetFillAmount, 1.0f, 0.3f)`.
    /// Values are float, Vector2, Vector3, Vector4 or Color.
    template <class C, class G, class S, class V>
    static Tween To(C* owner, G getter, S setter, const V& to, float duration) {
        static_assert(std::is_base_of_v<Entity, C>, "tweened properties belong to an engine object");
        using P = std::remove_cvref_t<std::invoke_result_t<G, const C&>>;
        return MakeCustom(owner, Detail::MakeAccessor<C>(getter, setter), Detail::TweenValue<P>::Pack(P(to)),
                          Detail::TweenValue<P>::kSize, duration, false);
    }
    /// The same through functions, for properties reached by name.
    template <class V>
    static Tween To(const Entity* owner, std::function<V()> getter, std::function<void(const V&)> setter, const V& to,
                    float duration) {
        Detail::TweenAccessor a;
        a.getFunction = [g = std::move(getter)] { return Detail::TweenValue<V>::Pack(g()); };
        a.setFunction = [s = std::move(setter)](const Vector4& v) { s(Detail::TweenValue<V>::Unpack(v)); };
        return MakeCustom(owner, std::move(a), Detail::TweenValue<V>::Pack(to), Detail::TweenValue<V>::kSize, duration,
                          false);
    }
    /// Only the alpha of a colour property.
    template <class C, class G, class S>
    static Tween Fade(C* owner, G getter, S setter, float alpha, float duration) {
        static_assert(std::is_base_of_v<Entity, C>, "tweened properties belong to an engine object");
        return MakeCustom(owner, Detail::MakeAccessor<C>(getter, setter), Vector4(alpha, 0, 0, 0), 1, duration, true);
    }
    /// A value of its own from one end to the other, handed to the owner
    /// at every step: `Tween::Value(this, 0.0f, 1.0f, 4.0f, &Pump::OnStroke)`.
    template <class C, class V, class A>
    static Tween Value(C* owner, const V& from, const V& to, float duration, void (C::*onValue)(A)) {
        static_assert(std::is_base_of_v<Entity, C>, "values belong to an engine object");
        Ref<C> ref(owner);
        Detail::TweenAccessor a;
        a.setFunction = [ref, onValue](const Vector4& v) {
            if (C* c = ref.Get()) (c->*onValue)(Detail::TweenValue<V>::Unpack(v));
        };
        return MakeValue(owner, std::move(a), Detail::TweenValue<V>::Pack(from), Detail::TweenValue<V>::Pack(to),
                         Detail::TweenValue<V>::kSize, duration);
    }
    template <class V, class F>
    requires std::is_invocable_v<F, const V&>
    static Tween Value(const Entity* owner, const V& from, const V& to, float duration, F&& onValue) {
        Detail::TweenAccessor a;
        a.setFunction = [f = std::forward<F>(onValue)](const Vector4& v) { f(Detail::TweenValue<V>::Unpack(v)); };
        return MakeValue(owner, std::move(a), Detail::TweenValue<V>::Pack(from), Detail::TweenValue<V>::Pack(to),
                         Detail::TweenValue<V>::kSize, duration);
    }

    /// Calls the owner back after a delay, on unscaled time unless told
    /// otherwise; a delay of zero or less calls at the next tween phase.
    template <class C>
    static Tween DelayedCall(C* owner, float delay, void (C::*method)()) {
        return MakeCall(TweenCallback::Bind(owner, method), delay);
    }
    template <class F>
    static Tween DelayedCall(const Entity* owner, float delay, F&& f) {
        return MakeCall(TweenCallback::Bind(owner, std::forward<F>(f)), delay);
    }

    /// Tweens whose target or id is this object; returns how many.
    static int KillTweensOf(const Entity& target, bool complete = false);
    static int CompleteTweensOf(const Entity& target, bool withCallbacks = true);
    static bool IsTweening(const Entity& target);

private:
    friend class Sequence;
    static Tween MoveAxis(Transform& t, int axis, float to, float duration, bool local);
    static Tween ScaleAxis(Transform& t, int axis, float to, float duration);
    static Tween MakeCustom(const Entity* owner, Detail::TweenAccessor access, const Vector4& to, int size,
                            float duration, bool alphaOnly);
    static Tween MakeValue(const Entity* owner, Detail::TweenAccessor access, const Vector4& from, const Vector4& to,
                           int size, float duration);
    static Tween MakeCall(TweenCallback call, float delay);
};

/// Tweens laid out on one timeline that plays as one tween: it starts
/// itself like any tween, loops as a whole, and its parts' own callbacks
/// still come. A part reads its start value when the timeline reaches it.
/// Parts follow the sequence's clock and pauses; the sequence's own ease is
/// not used, its parts keep theirs. Back-and-forth passes write but call nothing.
class Sequence : public TweenOptions<Sequence> {
public:
    static Sequence Create();

    /// At the end of the timeline.
    Sequence& Append(const Tween& tween);
    /// At the start of the part appended or inserted last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    /// Shifts everything already laid out later.
    Sequence& PrependInterval(float seconds);

    template <class C>
    Sequence& AppendCallback(C* owner, void (C::*method)()) {
        return InsertCallbackImpl(-1, TweenCallback::Bind(owner, method));
    }
    template <class F>
    Sequence& AppendCallback(const Entity* owner, F&& f) {
        return InsertCallbackImpl(-1, TweenCallback::Bind(owner, std::forward<F>(f)));
    }

private:
    Sequence& InsertImpl(float at, const Tween& tween, bool join);
    Sequence& InsertCallbackImpl(float at, TweenCallback call);
};

/// The run's tweens; it plays them in the frame's tween phase.
class TweenSystem final : public System {
public:
    TweenSystem();
    ~TweenSystem() override;

    /// The running engine's system, or null with no engine running.
    static TweenSystem* Current();

    void Attach(Runtime& runtime);
    void RunPhase(Phase phase) override;
    /// Advances every tween by the two clocks' steps, in creation order.
    void Advance(float gameDelta, float unscaledDelta);

    /// Tweens alive, sequences and their parts included.
    size_t ActiveCount() const;

private:
    friend class TweenHandle;
    friend class Tween;
    friend class Sequence;
    friend class Detail::TweenSystemAccess;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
