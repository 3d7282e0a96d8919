/*
 * Runs timed changes of transforms and custom values, delayed calls and sequences from one pool of
 * records. Factories take a slot and return a handle of index and generation, through which
 * setters adjust the record. Advance steps the top-level records in creation order: Step waits out
 * the delay, Begin reads the start value, WriteAt or SequenceTo applies the elapsed time, and
 * Finish makes the last calls and frees the slot. Sequences drive their parts from their own play
 * head. Callbacks can kill tweens or make new ones, so a record may have to be looked up again or
 * its generation compared after a call.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <deque>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace Detail {

// A Tweener writes a value over time, a Sequence drives other records along a timeline, and a Call
// has no length and only runs its callback after a delay.
enum class TweenKind : uint8_t { Tweener, Sequence, Call };
/// What a tweener writes.
enum class TweenProp : uint8_t { Position, LocalPosition, Scale, Rotation, LocalRotation, Custom, CustomAlpha, Value };
// How Write shapes the value: Punch and Shake add an offset that returns to the start value, Jump
// adds hops to a move.
enum class TweenEffect : uint8_t { None, Punch, Shake, Jump };

// One entry on a sequence's timeline. Both times are seconds within a single pass; span covers the
// part's own delay and loops.
struct SequenceItem {
    uint32_t index = 0, generation = 0;  // the part; generation 0 for a callback
    TweenCallback call;
    double at = 0, span = 0;
    bool done = false;  // reached its end in the current pass
};

// The whole state of one tween of any kind. Slots are reused: Make resets every field and raises
// the generation, which is what tells an old handle from a new one.
struct TweenRecord {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool live = false;
    // Keeps Finish, Kill and Complete from ending the tween a second time from inside those
    // callbacks.
    bool ending = false;  // its last callbacks are running
    TweenKind kind = TweenKind::Tweener;
    TweenProp prop = TweenProp::Position;
    TweenEffect effect = TweenEffect::None;
    int8_t axis = -1;    // single-axis moves and scales
    bool euler = false;  // rotations that follow Euler angles
    bool relative = false, speedBased = false, paused = false, started = false, inSequence = false;
    bool fixedStart = false;  // values with a given start
    TweenClock clock = TweenClock::Game;
    Ease ease = Ease::Unset;
    Eases::Shape shape;
    bool useCurve = false;
    AnimationCurve curve;
    // -1 repeats forever; otherwise at least 1.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // For a speed-based tween the duration holds the speed until Begin turns it into seconds.
    float duration = 0, delay = 0;
    double elapsed = 0;  // delay included
    Ref<Entity> target, id;
    // The target as the caller gave it, and the values Begin works out from it. Single-axis and
    // alpha tweens use x alone.
    Vector4 to{0}, start{0}, end{0}, change{0};
    int size = 3;
    // Punch, shake and jump.
    Vector3 amount{0};
    // Half-waves of a punch over its whole length, points per second of a shake, or hops of a
    // jump.
    int count = 0;
    float elasticity = 1, height = 0;
    bool fadeOut = true;
    uint64_t seed = 0;
    TweenAccessor access;
    TweenCallback call, onStart, onUpdate, onComplete, onKill;
    // Sequences.
    std::vector<SequenceItem> items;
    // Length of one pass, start of the part added last (for Join), and the play head, which counts
    // on through all passes and leaves out the delay.
    double length = 0, lastAt = 0, cursor = 0;
    // The pass being played, from 0; under Yoyo the odd ones run backwards.
    int pass = 0;
};

}  // namespace Detail

using Detail::SequenceItem;
using Detail::TweenEffect;
using Detail::TweenKind;
using Detail::TweenProp;
using Detail::TweenRecord;

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

// The constructor takes w first, while the vector keeps it last.
Quaternion ToQuat(const Vector4& v) {
    return Quaternion(v.w, v.x, v.y, v.z);
}
Vector4 FromQuat(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

/// Spherical, the short way, with t free to leave 0..1 for overshooting eases.
Quaternion SlerpUnclamped(const Quaternion& a, Quaternion b, float t) {
    float d = glm::dot(a, b);
    // A quaternion and its negative are the same rotation; flipping one picks the shorter arc.
    if (d < 0) {
        b = -b;
        d = -d;
    }
    // Here the sine below nears zero and the division would lose its precision, so nearly equal
    // rotations (about 3.6 degrees apart or less) are blended straight and normalized.
    if (d > 0.9995f) return glm::normalize(a + (b - a) * t);
    float theta = std::acos(d);
    float s = std::sin(theta);
    return glm::normalize(a * (std::sin((1 - t) * theta) / s) + b * (std::sin(t * theta) / s));
}

// Scrambles the bits so that neighbouring inputs give unrelated outputs; the unsigned products
// wrap by definition.
uint64_t Mix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
/// In [-1, 1], the same for the same seed and index.
float Noise(uint64_t seed, uint64_t i) {
    // The top 24 bits divided by 2^23 run from 0 to just under 2, and taking off 1 centres them:
    // 2^23 itself gives 0.
    return static_cast<float>(Mix64(seed ^ Mix64(i)) >> 40) / static_cast<float>(1u << 23) - 1.0f;
}

// Play time without the delay: three loops of 0.5 s give 1.5. An endless tween gives infinity,
// even at zero duration, so Step never finds it finished.
double Total(const TweenRecord& r) {
    if (r.kind == TweenKind::Call) return 0;
    double one = r.kind == TweenKind::Sequence ? r.length : r.duration;
    return r.loops < 0 ? kForever : one * r.loops;
}

}  // namespace

// The pool and everything that walks it. Records are named by index and generation wherever they
// are kept beyond a call, since a slot can change hands.
struct TweenSystem::Impl {
    Runtime* runtime = nullptr;
    std::deque<TweenRecord> records;  // stable addresses while callbacks add more
    std::vector<uint32_t> freeSlots;
    // Dead tweens and those that joined a sequence stay listed until Advance prunes them, so
    // readers go through Find and check inSequence.
    std::vector<std::pair<uint32_t, uint32_t>> order;  // top-level tweens, in creation order
    uint64_t made = 0;
    // A counter, not a flag, so that one silent completion may happen inside another; above zero,
    // Invoke runs nothing.
    int quiet = 0;  // completing without callbacks

    // Generation 0 is never given to a record, so it finds nothing, which is how callback items
    // are told from parts. A handle to a reused slot fails the generation test.
    TweenRecord* Find(uint32_t index, uint32_t generation) {
        if (generation == 0 || index >= records.size()) return nullptr;
        TweenRecord& r = records[index];
        return r.live && r.generation == generation ? &r : nullptr;
    }

    std::pair<uint32_t, TweenRecord*> Make(TweenKind kind) {
        uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<uint32_t>(records.size());
            records.emplace_back();
        }
        TweenRecord& r = records[index];
        // Taken before the reset below wipes it. If the counter wraps, 0 is skipped because it
        // means "no record".
        uint32_t generation = r.generation + 1;
        if (generation == 0) generation = 1;
        r = TweenRecord{};
        r.index = index;
        r.generation = generation;
        r.live = true;
        r.kind = kind;
        // Each tween gets its own seed, so two shakes made alike still move differently.
        r.seed = Mix64(++made);
        // Future sequence parts are listed too, as nothing is known of their use yet; Advance
        // drops them once they have joined.
        order.emplace_back(index, generation);
        return {index, &r};
    }

    void Free(TweenRecord& r) {
        if (!r.live) return;
        // Cleared first, so that Find no longer returns this record while its contents are let go.
        r.live = false;
        r.ending = false;
        // Parts go with their sequence, without callbacks of their own.
        for (auto& item : r.items)
            if (TweenRecord* part = Find(item.index, item.generation)) Free(*part);
        // Let go of what callbacks and curves hold; the slot is reused as is.
        r.items.clear();
        r.curve.Clear();
        r.access = {};
        r.call = r.onStart = r.onUpdate = r.onComplete = r.onKill = {};
        r.target.Reset();
        r.id.Reset();
        // Listed as free last: whatever runs while the callbacks above are destroyed cannot be
        // given this slot half cleared.
        freeSlots.push_back(r.index);
    }

    void Invoke(const TweenCallback& c) {
        if (quiet == 0 && c.IsSet()) c.Invoke();
    }

    // A target that was never set is not gone; sequences run without one.
    static bool TargetGone(const TweenRecord& r) { return !r.target.IsUnset() && !r.target.Get(); }
    // Valid only for the transform properties, whose factories all go through Pose and take a
    // Transform.
    static Transform* TransformOf(const TweenRecord& r) { return static_cast<Transform*>(r.target.Get()); }

    // ---- values ---------------------------------------------------------

    Vector4 Read(const TweenRecord& r) {
        Vector4 v{0};
        if (r.prop == TweenProp::Custom || r.prop == TweenProp::CustomAlpha) {
            Entity* owner = r.target.Get();
            if (r.access.get && owner)
                r.access.get(*owner, r.access, v);
            else if (r.access.getFunction)
                v = r.access.getFunction();
            // Alpha moves to x, where single values are interpolated; Store puts it back into w.
            if (r.prop == TweenProp::CustomAlpha) v = Vector4(v.w, 0, 0, 0);
            return v;
        }
        Transform* t = TransformOf(r);
        if (!t) return v;
        switch (r.prop) {
            case TweenProp::Position: v = Vector4(t->Position(), 0); break;
            case TweenProp::LocalPosition: v = Vector4(t->LocalPosition(), 0); break;
            case TweenProp::Scale: v = Vector4(t->LocalScale(), 0); break;
            case TweenProp::Rotation:
                v = r.euler ? Vector4(Maths::ToEuler(t->Rotation()), 0) : FromQuat(t->Rotation());
                break;
            case TweenProp::LocalRotation:
                v = r.euler ? Vector4(Maths::ToEuler(t->LocalRotation()), 0) : FromQuat(t->LocalRotation());
                break;
            default: break;
        }
        // The chosen axis moves to x, matching where MoveAxis and ScaleAxis put their target.
        if (r.axis >= 0) v = Vector4(v[r.axis], 0, 0, 0);
        return v;
    }

    void Store(TweenRecord& r, const Vector4& v) {
        switch (r.prop) {
            case TweenProp::Value:
                if (r.access.setFunction) r.access.setFunction(v);
                return;
            case TweenProp::Custom:
            case TweenProp::CustomAlpha: {
                Entity* owner = r.target.Get();
                Vector4 out = v;
                if (r.prop == TweenProp::CustomAlpha) {
                    // The colour is read again on each write so that changes made to its other
                    // channels meanwhile survive. Opaque black stands in when there is no getter.
                    Vector4 c = Vector4(0, 0, 0, 1);
                    if (r.access.get && owner)
                        r.access.get(*owner, r.access, c);
                    else if (r.access.getFunction)
                        c = r.access.getFunction();
                    out = Vector4(c.x, c.y, c.z, v.x);
                }
                if (r.access.set && owner)
                    r.access.set(*owner, r.access, out);
                else if (r.access.setFunction)
                    r.access.setFunction(out);
                return;
            }
            default: break;
        }
        Transform* t = TransformOf(r);
        if (!t) return;
        bool rotation = r.prop == TweenProp::Rotation || r.prop == TweenProp::LocalRotation;
        if (rotation) {
            Quaternion q = r.euler ? Maths::FromEuler(Vector3(v)) : ToQuat(v);
            if (r.prop == TweenProp::Rotation)
                t->SetRotation(q);
            else
                t->SetLocalRotation(q);
            return;
        }
        Vector3 p(v);
        if (r.axis >= 0) {
            // The other axes are read afresh, so separate x and y tweens can run on one transform
            // without undoing each other.
            Vector3 current = r.prop == TweenProp::Position        ? t->Position()
                              : r.prop == TweenProp::LocalPosition ? t->LocalPosition()
                                                                   : t->LocalScale();
            current[r.axis] = v.x;
            p = current;
        }
        switch (r.prop) {
            case TweenProp::Position: t->SetPosition(p); break;
            case TweenProp::LocalPosition: t->SetLocalPosition(p); break;
            case TweenProp::Scale: t->SetLocalScale(p); break;
            default: break;
        }
    }

    float EaseAt(const TweenRecord& r, float t) const {
        if (r.useCurve) {
            // Progress is stretched over the curve's own time: for a curve ending at 2, t = 0.5
            // looks up time 1. The end is passed exactly, free of rounding. A curve that ends at
            // or before 0 is read over 0 to 1.
            float span = r.curve.EndTime() > 0 ? r.curve.EndTime() : 1.0f;
            return r.curve.Evaluate(t >= 1 ? span : t * span);
        }
        // Punch and shake carry their own shape and fade, so they run linear unless an ease is
        // set.
        Ease e =
            r.ease == Ease::Unset
                ? (r.effect == TweenEffect::Punch || r.effect == TweenEffect::Shake ? Ease::Linear : Eases::Default)
                : r.ease;
        return Eases::Evaluate(e, t, r.shape);
    }

    /// Start plus change times the eased progress; the exact ends at 0 and 1.
    static Vector4 Between(const TweenRecord& r, float e, int loop) {
        // The sum below could miss the end by a rounding error. Loops above 0 add whole changes:
        // from 0 to 10, loop 2 at half progress gives 25.
        if (loop == 0 && e == 1) return r.end;
        if (loop == 0 && e == 0) return r.start;
        return r.start + r.change * (e + static_cast<float>(loop));
    }

    // A sine fading linearly to nothing, zero at both ends so the start value comes back exactly.
    // With count 2, x = 0.25 gives 0.75 of the amount and x = 0.75 gives -0.25 times the
    // elasticity. Elasticity 0 removes the swings to the far side.
    Vector3 PunchOffset(const TweenRecord& r, float x) const {
        if (x <= 0 || x >= 1) return Vector3(0);
        float swing = std::sin(Maths::Pi * static_cast<float>(r.count) * x) * (1 - x);
        if (swing < 0) swing *= r.elasticity;
        return r.amount * swing;
    }

    // Moves in straight lines between fixed random points, the first and last of them zero. The
    // points depend on the seed and their index alone, so the path is the same at any frame rate.
    Vector3 ShakeOffset(const TweenRecord& r, float x) const {
        if (x <= 0 || x >= 1) return Vector3(0);
        // A count of 10 over 0.5 s makes 5 stretches. Two is the least that leaves a point in the
        // middle to move to.
        int n = std::max(2, static_cast<int>(std::lround(r.count * r.duration)));
        float f = x * static_cast<float>(n);
        int k = std::min(static_cast<int>(f), n - 1);
        auto point = [&](int i) {
            if (i <= 0 || i >= n) return Vector3(0);
            float fade = r.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
            // Three successive noise indices for each point, so the axes move independently.
            Vector3 d(Noise(r.seed, 3 * i), Noise(r.seed, 3 * i + 1), Noise(r.seed, 3 * i + 2));
            return r.amount * d * fade;
        };
        return glm::mix(point(k), point(k + 1), f - static_cast<float>(k));
    }

    /// Writes the value at pass progress t (already mirrored for back-and-forth
    /// passes) with eased progress e, in the given loop.
    void Write(TweenRecord& r, float t, float e, int loop) {
        bool rotation = r.prop == TweenProp::Rotation || r.prop == TweenProp::LocalRotation;
        switch (r.effect) {
            case TweenEffect::Punch:
            case TweenEffect::Shake: {
                Vector3 o = r.effect == TweenEffect::Punch ? PunchOffset(r, e) : ShakeOffset(r, e);
                if (rotation) {
                    Quaternion q = ToQuat(r.start);
                    // The offset is applied on the right, that is, in the frame of the start
                    // rotation. A zero offset skips the product and restores the start unchanged.
                    if (o != Vector3(0)) q = q * Maths::FromEuler(o);
                    Store(r, FromQuat(q));
                } else {
                    Store(r, o == Vector3(0) ? r.start : r.start + Vector4(o, 0));
                }
                return;
            }
            case TweenEffect::Jump: {
                Vector4 v = Between(r, e, loop);
                // Hops follow plain progress t, not the eased e, so they are evenly timed while
                // the move itself is eased. The arc 4u(1 - u) peaks at 1: with 2 hops of height 3,
                // t = 0.25 gives u = 0.5 and lifts by 3.
                float u = t * static_cast<float>(r.count);
                u -= std::floor(u);
                if (t > 0 && t < 1) v.y += r.height * 4 * u * (1 - u);
                Store(r, v);
                return;
            }
            case TweenEffect::None: break;
        }
        // Quaternions can't be blended by component like the other values, so they turn along the
        // arc; the ends are stored exactly.
        if (rotation && !r.euler) {
            if (e == 1)
                Store(r, r.end);
            else if (e == 0)
                Store(r, r.start);
            else
                Store(r, FromQuat(SlerpUnclamped(ToQuat(r.start), ToQuat(r.end), e)));
            return;
        }
        Store(r, Between(r, e, r.loopType == LoopType::Incremental ? loop : 0));
    }

    /// Writes the tweener at time p after its delay, loops included.
    void WriteAt(TweenRecord& r, double p) {
        // Calls have no value to write, and sequences are moved by SequenceTo.
        if (r.kind != TweenKind::Tweener) return;
        int loop;
        float t;
        int lastLoop = r.loops < 0 ? std::numeric_limits<int>::max() : r.loops - 1;
        // Nothing to divide by: go straight to the end of the last loop.
        if (r.duration <= 0) {
            loop = r.loops < 0 ? 0 : lastLoop;
            // Time exactly at the end belongs to the last loop, not to the start of another:
            // duration 2, 3 loops and p = 6 give loop 2 at t = 1.
            t = 1;
        } else if (p >= static_cast<double>(r.duration) * (static_cast<double>(lastLoop) + 1)) {
            loop = lastLoop;
            t = 1;
        } else {
            // Duration 2 and p = 3 give loop 1 at t = 0.5.
            double whole = std::floor(p / r.duration);
            loop = static_cast<int>(std::min<double>(whole, lastLoop));
            t = static_cast<float>((p - loop * static_cast<double>(r.duration)) / r.duration);
            t = Maths::Clamp01(t);
        }
        // Odd loops run back, so an even number of Yoyo loops ends at the start value. Mirroring t
        // before easing replays the same curve in reverse.
        if (r.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
        Write(r, t, EaseAt(r, t), loop);
    }

    /// Reads the start value, now that the delay is over.
    void Begin(TweenRecord& r) {
        // Set before anything is read; the setters for delay, loops, relative and speed do nothing
        // from here on.
        r.started = true;
        if (r.kind != TweenKind::Tweener) return;
        bool rotation = r.prop == TweenProp::Rotation || r.prop == TweenProp::LocalRotation;
        // Read this late so that the tween starts from wherever other code has moved the value
        // during the delay.
        if (!r.fixedStart) r.start = Read(r);
        // These return to where they began, so the target is ignored and change becomes zero.
        if (r.effect == TweenEffect::Punch || r.effect == TweenEffect::Shake) {
            r.end = r.start;
        } else if (rotation && !r.euler) {
            Quaternion to = ToQuat(r.to);
            // A relative rotation is applied on the right, so it turns about the axes of the start
            // rotation.
            r.end = FromQuat(r.relative ? ToQuat(r.start) * to : to);
        } else {
            r.end = r.relative ? r.start + r.to : r.to;
        }
        r.change = r.end - r.start;
        // Needs the distance, which is known only now: 10 units at speed 5 become 2 seconds. Speed
        // 0 gives duration 0, so the tween ends at once.
        if (r.speedBased) {
            float speed = r.duration;
            float distance;
            if (rotation && !r.euler)
                distance = Maths::Angle(ToQuat(r.start), ToQuat(r.end));
            else
                distance = glm::length(r.change);
            r.duration = speed > 0 ? distance / speed : 0.0f;
        }
    }

    // ---- sequences ------------------------------------------------------

    static double SpanOf(const TweenRecord& part) {
        // The delay counts once, not per loop: delay 0.5 with 2 loops of 1 s spans 2.5. InsertImpl
        // takes this when the part is added, so delay and loops belong before that.
        double loops = part.loops < 0 ? 1 : part.loops;
        double one = part.kind == TweenKind::Call ? 0 : part.duration;
        return part.delay + one * loops;
    }

    /// Drives the parts over [from, to] of one pass's timeline, forward.
    void RenderForward(TweenRecord& seq, double to) {
        for (size_t i = 0; i < seq.items.size(); ++i) {
            // A callback of the item before may have ended the sequence, and Free empties its
            // items.
            if (!seq.live) return;
            SequenceItem& item = seq.items[i];
            if (item.done || to < item.at) continue;
            if (item.generation == 0) {
                // Marked before the call, so a callback that moves this same sequence on does not
                // run twice in the pass.
                item.done = true;
                Invoke(item.call);
                continue;
            }
            TweenRecord* part = Find(item.index, item.generation);
            // A part killed on its own is passed over; its time on the line remains as a gap.
            if (!part) continue;
            if (TargetGone(*part)) {
                Free(*part);
                continue;
            }
            double local = to - item.at;
            // Only the first pass waits. A part that started in an earlier pass holds its start
            // value during its delay instead.
            if (local < part->delay && !part->started) continue;
            if (!part->started) {
                Begin(*part);
                Invoke(part->onStart);
                if (!(part = Find(item.index, item.generation))) continue;
            }
            bool ends = local >= item.span;
            // Clamped to the span, so a long frame still lands on the part's end: span 1 and local
            // 1.3 write time 1.
            WriteAt(*part, std::max(0.0, std::min(local, item.span) - part->delay));
            Invoke(part->onUpdate);
            if (ends) {
                item.done = true;
                // The part is not freed here, because a later pass may play it again; it goes when
                // the sequence does.
                if ((part = Find(item.index, item.generation))) {
                    Invoke(part->call);
                    Invoke(part->onComplete);
                }
            }
        }
    }

    /// Back-and-forth passes run the timeline backwards; only writes, no calls.
    void RenderBackward(TweenRecord& seq, double from, double to) {
        // Last first, so where parts share a property the earlier one has the final say, as it
        // would going back in time.
        for (size_t i = seq.items.size(); i-- > 0;) {
            SequenceItem& item = seq.items[i];
            if (item.generation == 0) continue;
            TweenRecord* part = Find(item.index, item.generation);
            if (!part || !part->started) continue;
            // Skips parts the head did not touch. For a part from 1 to 2, moving back from 2.5 to
            // 1.5 writes it at 0.5.
            if (to > item.at + item.span || from < item.at) continue;
            double local = std::clamp(to - item.at, 0.0, item.span);
            WriteAt(*part, std::max(0.0, local - part->delay));
        }
    }

    /// Puts every part that has run back at its start, last first, so that
    /// of parts on one property the first one's start wins.
    void Rewind(TweenRecord& seq) {
        for (size_t i = seq.items.size(); i-- > 0;) {
            SequenceItem& item = seq.items[i];
            item.done = false;
            if (item.generation == 0) continue;
            // The part stays started, so the next pass reuses the start value read in the first
            // one.
            if (TweenRecord* part = Find(item.index, item.generation); part && part->started) WriteAt(*part, 0);
        }
    }

    /// Moves the sequence's play head to p (after its delay, loops included).
    void SequenceTo(TweenRecord& seq, double p) {
        const double length = seq.length;
        // One turn for each pass touched, so a long frame plays every pass to its end. With length
        // 2, head at 3.5 and p = 5, it first plays 1.5 to 2 of pass 1, then 0 to 1 of pass 2.
        for (;;) {
            if (!seq.live) return;
            bool backward = seq.loopType == LoopType::Yoyo && seq.pass % 2 == 1;
            double passStart = seq.pass * length;
            double target = std::min(p, passStart + length);
            double from = seq.cursor - passStart, to = target - passStart;
            // Time within the pass is mirrored: 0.5 to 1 of a backward pass of length 2 moves from
            // 1.5 down to 1.
            if (backward)
                RenderBackward(seq, length - from, length - to);
            else
                RenderForward(seq, to);
            seq.cursor = target;
            bool more = seq.loops < 0 || seq.pass + 1 < seq.loops;
            // Without the length test, an endless sequence of zero length would never leave this
            // loop.
            if (length > 0 && p >= passStart + length && more) {
                ++seq.pass;
                // A Yoyo pass turns round where the last one ended, so the values stay and only
                // the marks are cleared, ready for the next forward pass.
                if (seq.loopType == LoopType::Yoyo) {
                    for (auto& item : seq.items) item.done = false;
                } else {
                    Rewind(seq);
                }
                // The head rests exactly on the boundary; items at time 0 of the new pass wait for
                // the next step.
                if (p == passStart + length) return;
                continue;
            }
            return;
        }
    }

    // ---- running --------------------------------------------------------

    /// Ends a tween: its calls, then the slot goes back to the pool.
    void Finish(TweenRecord& r, bool completed) {
        // A Kill or Complete made from the callbacks below stops here or at its own test of this
        // flag.
        if (r.ending) return;
        r.ending = true;
        uint32_t generation = r.generation;
        if (completed) {
            Invoke(r.call);
            Invoke(r.onComplete);
        }
        // onKill marks the end of the tween in both cases, after onComplete when it completed.
        if (r.live && r.generation == generation) Invoke(r.onKill);
        if (r.live && r.generation == generation) Free(r);
    }

    void Step(TweenRecord& r, double dt) {
        // Freed quietly: with its target gone, not even onKill runs.
        if (TargetGone(r)) return Free(r);
        r.elapsed += dt;
        if (r.elapsed < r.delay) return;
        uint32_t generation = r.generation;
        if (!r.started) {
            Begin(r);
            Invoke(r.onStart);
            if (!r.live || r.generation != generation) return;
        }
        double total = Total(r);
        // Time left over from the delay is already played: delay 0.5 and elapsed 0.6 start the
        // tween at 0.1.
        double p = r.elapsed - r.delay;
        bool finished = p >= total;
        // Cut to the total so that the last write is the exact end, however long the frame was.
        if (finished) p = total;
        if (r.kind == TweenKind::Sequence)
            SequenceTo(r, p);
        else
            WriteAt(r, p);
        // Setters and a sequence's callbacks may have killed this tween, and a new one may hold
        // the slot already; the generation tells them apart.
        if (!r.live || r.generation != generation) return;
        Invoke(r.onUpdate);
        if (finished && r.live && r.generation == generation) Finish(r, true);
    }

    void Complete(TweenRecord& r, bool withCallbacks) {
        // A part can't be completed by itself, since its sequence decides its time.
        if (r.ending || r.inSequence) return;
        if (!withCallbacks) ++quiet;
        uint32_t generation = r.generation;
        if (!r.started) {
            // Skips what is left of the delay.
            r.elapsed = std::max<double>(r.elapsed, r.delay);
            Begin(r);
            Invoke(r.onStart);
        }
        if (r.live && r.generation == generation) {
            // Asked for after Begin, which may have turned a speed into the real duration.
            double p = Total(r);
            if (p == kForever) {
                // Looping forever: the end of the loop it is in.
                double one = r.kind == TweenKind::Sequence ? r.length : r.duration;
                double played = r.elapsed - r.delay;
                // Loops of 2 s with 5 s played end at (2 + 1) * 2 = 6.
                p = one > 0 ? (std::floor(played / one) + 1) * one : 0;
            }
            r.elapsed = r.delay + p;
            if (r.kind == TweenKind::Sequence)
                SequenceTo(r, p);
            else
                WriteAt(r, p);
            if (r.live && r.generation == generation) Invoke(r.onUpdate);
            if (r.live && r.generation == generation) Finish(r, true);
        }
        // Every path past the early return must come through here, or callbacks would stay silent
        // for good.
        if (!withCallbacks) --quiet;
    }

    void Kill(TweenRecord& r, bool complete) {
        if (r.ending) return;
        // A part asked to complete is merely killed, and its sequence plays on without it.
        if (complete && !r.inSequence) return Complete(r, true);
        Finish(r, false);
    }

    // Finds tweens by target or id, looking inside sequences as well. Matches are collected first,
    // because f may kill tweens or run callbacks that add to the list being walked. Returns how
    // many f was given.
    template <class F>
    int ForEachOf(const Entity& target, F&& f) {
        Ref<Entity> key(const_cast<Entity*>(&target));
        std::vector<std::pair<uint32_t, uint32_t>> hits;
        for (auto [index, generation] : order) {
            TweenRecord* r = Find(index, generation);
            // Parts are reached through their sequence below; without this they could be counted
            // twice before Advance prunes them.
            if (!r || r->inSequence) continue;
            if (r->target == key || r->id == key) hits.emplace_back(index, generation);
            for (auto& item : r->items) {
                TweenRecord* part = Find(item.index, item.generation);
                if (part && (part->target == key || part->id == key)) hits.emplace_back(item.index, item.generation);
            }
        }
        int n = 0;
        for (auto [index, generation] : hits)
            if (TweenRecord* r = Find(index, generation)) {
                f(*r);
                ++n;
            }
        return n;
    }

    void Advance(float gameDelta, float unscaledDelta) {
        // Tweens made by these callbacks wait for the next frame.
        size_t n = order.size();
        for (size_t i = 0; i < n; ++i) {
            // Copied out, because a callback that makes a tween can move the vector's storage.
            auto [index, generation] = order[i];
            TweenRecord* r = Find(index, generation);
            if (!r || r->inSequence || r->paused) continue;
            Step(*r, r->clock == TweenClock::Game ? gameDelta : unscaledDelta);
        }
        // Pruned after the walk, as erasing within it would shift the entries still to come.
        std::erase_if(order, [this](const std::pair<uint32_t, uint32_t>& e) {
            TweenRecord* r = Find(e.first, e.second);
            return !r || r->inSequence;
        });
    }
};

template <>
EnumInfo& EnumOf<LoopType>() {
    static EnumInfo info{{{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}}};
    return info;
}
template <>
EnumInfo& EnumOf<RotateMode>() {
    static EnumInfo info{{{"Shortest", 0}, {"FullTurns", 1}}};
    return info;
}

// ---- the system -----------------------------------------------------------

TweenSystem::TweenSystem() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, as unique_ptr needs in order to delete it.
TweenSystem::~TweenSystem() = default;

// Only looks the system up, so using a handle doesn't create one.
TweenSystem* TweenSystem::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->GetStorage().Find<TweenSystem>() : nullptr;
}

namespace {
/// The running engine's system, made on first use; null with no engine.
TweenSystem* SystemForNewTween() {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) {
        Log::Error("A tween was made with no engine running; it does nothing.");
        return nullptr;
    }
    return &runtime->GetSystem<TweenSystem>();
}
}  // namespace

void TweenSystem::Attach(Runtime& runtime) {
    impl_->runtime = &runtime;
    runtime.AddSystem(Phase::Tweens, *this);
}

void TweenSystem::RunPhase(Phase phase) {
    if (phase != Phase::Tweens || !impl_->runtime) return;
    Clock& clock = impl_->runtime->GetClock();
    Advance(clock.DeltaTime(), clock.UnscaledDeltaTime());
}

void TweenSystem::Advance(float gameDelta, float unscaledDelta) {
    impl_->Advance(gameDelta, unscaledDelta);
}

// Counts every live slot, including paused tweens, sequences and each of their parts.
size_t TweenSystem::ActiveCount() const {
    size_t n = 0;
    for (const auto& r : impl_->records) n += r.live ? 1 : 0;
    return n;
}

// ---- handles --------------------------------------------------------------

void TweenCallback::Invoke() const {
    // A callback whose owner has gone is dropped, so it can't touch a destroyed object.
    Entity* o = owner.Get();
    if (!o) return;
    if (thunk)
        thunk(*o, *this);
    else if (function)
        function();
}

TweenRecord* TweenHandle::Find() const {
    TweenSystem* s = TweenSystem::Current();
    return s ? s->impl_->Find(index_, generation_) : nullptr;
}

// Already false while the last callbacks run, although the record still exists.
bool TweenHandle::IsActive() const {
    TweenRecord* r = Find();
    return r && !r->ending;
}
bool TweenHandle::IsPlaying() const {
    TweenRecord* r = Find();
    return r && !r->ending && !r->paused;
}
void TweenHandle::Kill(bool complete) {
    // Find succeeding means there is a current system, so the second lookup needs no test.
    if (TweenRecord* r = Find()) TweenSystem::Current()->impl_->Kill(*r, complete);
}
void TweenHandle::Complete(bool withCallbacks) {
    if (TweenRecord* r = Find()) TweenSystem::Current()->impl_->Complete(*r, withCallbacks);
}
void TweenHandle::Pause() {
    if (TweenRecord* r = Find()) r->paused = true;
}
void TweenHandle::Play() {
    if (TweenRecord* r = Find()) r->paused = false;
}
float TweenHandle::Duration(bool includeLoops) const {
    TweenRecord* r = Find();
    if (!r) return 0;
    if (!includeLoops) return static_cast<float>(r->kind == TweenKind::Sequence ? r->length : r->duration);
    double t = Total(*r);
    // -1 stands for endless; the delay is not included.
    return t == kForever ? -1.0f : static_cast<float>(t);
}
float TweenHandle::Elapsed() const {
    TweenRecord* r = Find();
    return r ? static_cast<float>(std::max(0.0, r->elapsed - r->delay)) : 0.0f;
}
int TweenHandle::CompletedLoops() const {
    TweenRecord* r = Find();
    if (!r) return 0;
    if (r->kind == TweenKind::Sequence) return r->pass;
    if (r->duration <= 0) return 0;
    int loops = static_cast<int>((r->elapsed - r->delay) / r->duration);
    return r->loops < 0 ? loops : std::min(loops, r->loops);
}
WaitAwaiter TweenHandle::Wait() const {
    // The condition holds its own copy, so the handle may go before the wait is over. Completion,
    // a kill and a vanished target all end the wait, and a dead handle meets the condition from
    // the first.
    TweenHandle self = *this;
    return Until([self] { return !self.IsActive(); });
}

void TweenHandle::SetDelayImpl(float seconds) {
    // Refused after the start: the delay is subtracted from the elapsed time, so changing it would
    // make the value jump.
    if (TweenRecord* r = Find(); r && !r->started) r->delay = seconds > 0 ? seconds : 0;
}
void TweenHandle::SetEaseImpl(Ease ease, Eases::Shape shape) {
    if (TweenRecord* r = Find()) {
        r->ease = ease;
        r->shape = shape;
        // Whichever of ease and curve is set last wins; an empty curve falls back to the ease.
        r->useCurve = false;
    }
}
void TweenHandle::SetCurveImpl(const AnimationCurve& curve) {
    if (TweenRecord* r = Find()) {
        r->curve = curve;
        r->useCurve = !curve.Empty();
    }
}
void TweenHandle::SetLoopsImpl(int loops, LoopType type) {
    if (TweenRecord* r = Find(); r && !r->started) {
        // 0 becomes one play, and any negative number the single mark for endless.
        r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        r->loopType = type;
    }
}
void TweenHandle::SetRelativeImpl(bool relative) {
    if (TweenRecord* r = Find(); r && !r->started) r->relative = relative;
}
void TweenHandle::SetSpeedBasedImpl(bool speedBased) {
    // Only a tweener has a distance to divide by its speed.
    if (TweenRecord* r = Find(); r && !r->started && r->kind == TweenKind::Tweener) r->speedBased = speedBased;
}
void TweenHandle::SetClockImpl(TweenClock clock) {
    // On a part this has no effect, since the sequence's clock moves it.
    if (TweenRecord* r = Find()) r->clock = clock;
}
void TweenHandle::SetIdImpl(const Entity* id) {
    if (TweenRecord* r = Find()) r->id = Ref<Entity>(const_cast<Entity*>(id));
}
void TweenHandle::OnStartImpl(TweenCallback c) {
    if (TweenRecord* r = Find()) r->onStart = std::move(c);
}
void TweenHandle::OnUpdateImpl(TweenCallback c) {
    if (TweenRecord* r = Find()) r->onUpdate = std::move(c);
}
void TweenHandle::OnCompleteImpl(TweenCallback c) {
    if (TweenRecord* r = Find()) r->onComplete = std::move(c);
}
void TweenHandle::OnKillImpl(TweenCallback c) {
    if (TweenRecord* r = Find()) r->onKill = std::move(c);
}

// ---- making tweens ----------------------------------------------------------

namespace {

// What a factory gets: the handle for its caller and the record to fill in. The record is null
// when no engine runs, so it must be tested before use.
struct Made {
    Tween handle;
    TweenRecord* record = nullptr;
};

}  // namespace

// The one way for the factories here to reach the pool and write a handle's index and generation.
class Detail::TweenSystemAccess {
public:
    static Made Make(TweenKind kind, const Entity* target, float duration) {
        Made m;
        TweenSystem* s = SystemForNewTween();
        if (!s) return m;
        auto [index, record] = s->impl_->Make(kind);
        record->target = Ref<Entity>(const_cast<Entity*>(target));
        // A negative or not-a-number duration becomes 0, which ends on the first step after the
        // delay.
        record->duration = duration > 0 ? duration : 0;
        m.handle.index_ = index;
        m.handle.generation_ = record->generation;
        m.record = record;
        return m;
    }
    static Made Pose(Transform& t, TweenProp prop, const Vector4& to, int size, float duration) {
        Made m = Make(TweenKind::Tweener, &t, duration);
        if (m.record) {
            m.record->prop = prop;
            m.record->to = to;
            m.record->size = size;
        }
        return m;
    }
    static Made Effect(Transform& t, TweenProp prop, TweenEffect effect, const Vector3& amount, float duration,
                       int count) {
        Made m = Pose(t, prop, Vector4(0), 3, duration);
        if (m.record) {
            m.record->effect = effect;
            m.record->amount = amount;
            m.record->count = count;
        }
        return m;
    }
    static TweenSystem::Impl* Impl() {
        TweenSystem* s = TweenSystem::Current();
        return s ? s->impl_.get() : nullptr;
    }
};

using Access = Detail::TweenSystemAccess;

Tween Tween::Move(Transform& t, const Vector3& to, float duration) {
    return Access::Pose(t, TweenProp::Position, Vector4(to, 0), 3, duration).handle;
}
Tween Tween::LocalMove(Transform& t, const Vector3& to, float duration) {
    return Access::Pose(t, TweenProp::LocalPosition, Vector4(to, 0), 3, duration).handle;
}
Tween Tween::MoveAxis(Transform& t, int axis, float to, float duration, bool local) {
    // The target goes into x whichever axis is meant; the axis field then picks the component in
    // Read and Store.
    Made m = Access::Pose(t, local ? TweenProp::LocalPosition : TweenProp::Position, Vector4(to, 0, 0, 0), 1, duration);
    if (m.record) m.record->axis = static_cast<int8_t>(axis);
    return m.handle;
}
Tween Tween::Scale(Transform& t, const Vector3& to, float duration) {
    return Access::Pose(t, TweenProp::Scale, Vector4(to, 0), 3, duration).handle;
}
Tween Tween::ScaleAxis(Transform& t, int axis, float to, float duration) {
    Made m = Access::Pose(t, TweenProp::Scale, Vector4(to, 0, 0, 0), 1, duration);
    if (m.record) m.record->axis = static_cast<int8_t>(axis);
    return m.handle;
}

namespace {
Tween RotateTo(Transform& t, TweenProp prop, const Vector3& euler, float duration, RotateMode mode) {
    // A quaternion knows only the final pose, so a full turn shows no motion. The other mode
    // interpolates the angles themselves, and a full turn is really made.
    if (mode == RotateMode::Shortest) {
        return Access::Pose(t, prop, FromQuat(Maths::FromEuler(euler)), 4, duration).handle;
    }
    Made m = Access::Pose(t, prop, Vector4(euler, 0), 3, duration);
    if (m.record) m.record->euler = true;
    return m.handle;
}
}  // namespace

Tween Tween::Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    return RotateTo(t, TweenProp::Rotation, euler, duration, mode);
}
Tween Tween::Rotate(Transform& t, const Quaternion& to, float duration) {
    return Access::Pose(t, TweenProp::Rotation, FromQuat(to), 4, duration).handle;
}
Tween Tween::LocalRotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    return RotateTo(t, TweenProp::LocalRotation, euler, duration, mode);
}
Tween Tween::LocalRotate(Transform& t, const Quaternion& to, float duration) {
    return Access::Pose(t, TweenProp::LocalRotation, FromQuat(to), 4, duration).handle;
}

Tween Tween::PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    Made m = Access::Effect(t, TweenProp::Scale, TweenEffect::Punch, punch, duration, vibrato);
    if (m.record) m.record->elasticity = Maths::Clamp01(elasticity);
    return m.handle;
}
Tween Tween::ShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato, bool fadeOut) {
    Made m = Access::Effect(t, TweenProp::LocalPosition, TweenEffect::Shake, strength, duration, vibrato);
    if (m.record) m.record->fadeOut = fadeOut;
    return m.handle;
}

namespace {
/// A move along one of the two position properties that hops on its way.
Tween MakeJump(Transform& t, TweenProp prop, const Vector3& to, float height, int jumps, float duration) {
    Made m = Access::Pose(t, prop, Vector4(to, 0), 3, duration);
    if (m.record) {
        m.record->effect = TweenEffect::Jump;
        m.record->height = height;
        // Without at least one hop the height would have no effect.
        m.record->count = jumps < 1 ? 1 : jumps;
    }
    return m.handle;
}
}  // namespace

Tween Tween::Jump(Transform& t, const Vector3& to, float height, int jumps, float duration) {
    return MakeJump(t, TweenProp::Position, to, height, jumps, duration);
}
Tween Tween::LocalJump(Transform& t, const Vector3& to, float height, int jumps, float duration) {
    return MakeJump(t, TweenProp::LocalPosition, to, height, jumps, duration);
}

// The start value is read through the accessor when the tween begins, not here; the owner is also
// the target, so its end stops the tween.
Tween Tween::MakeCustom(const Entity* owner, Detail::TweenAccessor access, const Vector4& to, int size, float duration,
                        bool alphaOnly) {
    Made m = Access::Make(TweenKind::Tweener, owner, duration);
    if (m.record) {
        m.record->prop = alphaOnly ? TweenProp::CustomAlpha : TweenProp::Custom;
        m.record->access = std::move(access);
        m.record->to = to;
        m.record->size = size;
    }
    return m.handle;
}

Tween Tween::MakeValue(const Entity* owner, Detail::TweenAccessor access, const Vector4& from, const Vector4& to,
                       int size, float duration) {
    Made m = Access::Make(TweenKind::Tweener, owner, duration);
    if (m.record) {
        m.record->prop = TweenProp::Value;
        m.record->access = std::move(access);
        // The start comes from the caller, so Begin must not read one.
        m.record->fixedStart = true;
        m.record->start = from;
        m.record->to = to;
        m.record->size = size;
    }
    return m.handle;
}

Tween Tween::MakeCall(TweenCallback call, float delay) {
    // Taken before the callback is moved from.
    Entity* owner = call.owner.Get();
    Made m = Access::Make(TweenKind::Call, owner, 0);
    if (m.record) {
        m.record->call = std::move(call);
        m.record->delay = delay > 0 ? delay : 0;
        // Runs on unscaled time unless the clock is set afterwards, so slowing or stopping game
        // time doesn't hold the call back. Its zero length makes it finish, and so run, at the
        // first step past the delay.
        m.record->clock = TweenClock::Unscaled;
    }
    return m.handle;
}

int Tween::KillTweensOf(const Entity& target, bool complete) {
    auto* impl = Access::Impl();
    // Returns the number of tweens reached, parts in sequences included.
    return impl ? impl->ForEachOf(target, [&](TweenRecord& r) { impl->Kill(r, complete); }) : 0;
}
int Tween::CompleteTweensOf(const Entity& target, bool withCallbacks) {
    auto* impl = Access::Impl();
    return impl ? impl->ForEachOf(target, [&](TweenRecord& r) { impl->Complete(r, withCallbacks); }) : 0;
}
bool Tween::IsTweening(const Entity& target) {
    auto* impl = Access::Impl();
    // An empty action turns the walk into a count.
    return impl && impl->ForEachOf(target, [](TweenRecord&) {}) > 0;
}

// ---- sequences --------------------------------------------------------------

Sequence Sequence::Create() {
    Sequence s;
    // Starts with no length; each insertion stretches it. It has no target, so losing one part's
    // target doesn't end the others.
    Made m = Access::Make(TweenKind::Sequence, nullptr, 0);
    if (m.record) {
        s.index_ = m.handle.index_;
        s.generation_ = m.handle.generation_;
    }
    return s;
}

// Places a tween on the timeline: at the last part's start for a join, at the end for a negative
// time, else at the given time. Appending 1 s, joining 2 s and appending again puts the parts at
// 0, 0 and 2.
Sequence& Sequence::InsertImpl(float at, const Tween& tween, bool join) {
    TweenRecord* seq = Find();
    TweenRecord* part = tween.Find();
    if (!seq || !part) return *this;
    if (seq->started) {
        Log::Warning("A sequence that has started takes no more parts.");
        return *this;
    }
    // A record has room for one timeline only, and one that has begun already holds its start
    // value.
    if (part->kind == TweenKind::Sequence || part->inSequence || part->started || part == seq) {
        Log::Warning("Only a tween that has not started and is in no sequence can join a sequence.");
        return *this;
    }
    if (part->loops < 0) {
        Log::Warning("A tween that loops forever plays once inside a sequence.");
        // An endless part would have no end to place later parts after.
        part->loops = 1;
    }
    // From here Advance leaves the part alone and drops it from its list.
    part->inSequence = true;
    // The span must be known now, but the distance only when the part starts; its number is
    // therefore taken as seconds.
    part->speedBased = false;
    Detail::SequenceItem item;
    item.index = tween.index_;
    item.generation = tween.generation_;
    item.at = join ? seq->lastAt : (at < 0 ? seq->length : at);
    item.span = TweenSystem::Impl::SpanOf(*part);
    seq->lastAt = item.at;
    seq->length = std::max(seq->length, item.at + item.span);
    seq->items.push_back(std::move(item));
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    return InsertImpl(-1, tween, false);
}
Sequence& Sequence::Join(const Tween& tween) {
    return InsertImpl(0, tween, true);
}
Sequence& Sequence::Insert(float at, const Tween& tween) {
    // Raised to 0, as a negative time would mean the end to InsertImpl.
    return InsertImpl(at < 0 ? 0 : at, tween, false);
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the end moves; a following Join still lines up with the last part.
    if (TweenRecord* seq = Find(); seq && !seq->started && seconds > 0) seq->length += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenRecord* seq = Find(); seq && !seq->started && seconds > 0) {
        // Parts and callbacks shift alike, and lastAt with them, so a later Join still matches.
        for (auto& item : seq->items) item.at += seconds;
        seq->lastAt += seconds;
        seq->length += seconds;
    }
    return *this;
}

Sequence& Sequence::InsertCallbackImpl(float at, TweenCallback call) {
    TweenRecord* seq = Find();
    if (!seq || seq->started) return *this;
    Detail::SequenceItem item;
    // The item keeps generation 0, which marks it as a callback. lastAt is left alone, so a Join
    // after this lines up with the last tween and not with the callback.
    item.call = std::move(call);
    item.at = at < 0 ? seq->length : at;
    seq->length = std::max(seq->length, item.at);
    seq->items.push_back(std::move(item));
    return *this;
}

}  // namespace Engine
