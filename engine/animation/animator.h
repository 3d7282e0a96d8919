#pragma once
// Animator: plays an AnimatorController on the objects below its own.
//
// Once a frame (before late updates) it advances the current state, runs a
// cross-fade, then takes the first transition whose conditions hold: those
// from any state first, then the current state's, in order. A trigger stays
// set until a transition that tests it fires. Parameters of unknown names,
// or of another type, are ignored and read as zero.
//
// The state machine runs the same headless; only posing the rig is skipped
// when no one can see it (see Culling), so game logic that reads states
// behaves alike with and without a window.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/maths/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Engine {

struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;
    /// Plays of the clip so far: 0.5 is halfway through the first, 2.25 a
    /// quarter into the third (looping) or past the end (not looping).
    float normalizedTime = 0;
    float length = 0;  // seconds of the clip
    float speed = 1;   // the state's speed with its parameter, without the animator's
    bool loop = true;
    bool IsName(std::string_view n) const { return name == n; }
};

enum class AnimatorCulling {
    AlwaysAnimate,   // poses the rig every frame
    CullWhenHidden,  // skips posing headless or while no camera sees the object
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    /// A parameter or state name as a number; the same name always gives
    /// the same number.
    static int StringToHash(std::string_view name);

    AnimatorController* Controller() const { return controller_.Get(); }
    /// Starts the new controller's default state; parameters of the same
    /// name and type keep their values.
    void SetController(AnimatorController* controller);
    /// The controller's parameters, as described.
    std::vector<AnimatorParameter> Parameters() const;
    bool HasParameter(std::string_view name) const { return Find(StringToHash(name)) != nullptr; }

    void SetFloat(std::string_view name, float v) { SetFloat(StringToHash(name), v); }
    void SetFloat(int id, float v);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int v) { SetInteger(StringToHash(name), v); }
    void SetInteger(int id, int v);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool v) { SetBool(StringToHash(name), v); }
    void SetBool(int id, bool v);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);

    /// Jumps to a state at a normalised time, ending any cross-fade. An
    /// unknown state is logged and ignored.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Cross-fades to a state over duration seconds.
    void CrossFade(std::string_view state, float duration, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentStateInfo() const;
    /// The state being faded to; empty when there is no cross-fade.
    AnimatorStateInfo GetNextStateInfo() const;
    bool IsInTransition() const { return next_.has_value(); }

    /// Multiplies every state's speed.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorCulling Culling() const { return culling_; }
    void SetCulling(AnimatorCulling c) { culling_ = c; }
    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode m) { updateMode_ = m; }

    /// Advances by deltaTime seconds and, when asked, poses the rig; the
    /// animation system calls it once a frame.
    void Advance(float deltaTime, bool pose);
    /// Whether this frame's pose would be seen.
    bool ShouldPose() const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Value {
        std::string name;
        int hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float f = 0;
        int i = 0;
        bool b = false;  // bools and triggers
    };
    struct Playing {
        int state = -1;
        float time = 0;  // seconds into the clip
    };
    struct Binding {
        std::string path;
        ClipChannel channel;
        Ref<Transform> target;
        Vector3 rest{0};
        std::vector<int> curveOfClip;  // per controller clip: index of its curve here, or -1
    };

    Value* Find(int hash);
    const Value* Find(int hash) const;
    void Sync();  // parameters and state follow a changed controller
    void EnterDefaultState();
    const AnimatorState* StateAt(int index) const;
    const AnimationClip* ClipOf(int state) const;
    float LengthOf(int state) const;
    float SpeedOf(int state) const;
    AnimatorStateInfo Info(const Playing& p) const;
    bool Holds(const AnimatorCondition& c) const;
    bool TryTransition(const AnimatorTransition& t, bool fromAnyState);
    void Begin(int state, float normalizedTime, float duration);
    void Bind();
    Vector3 Sample(const Binding& b, const Playing& p) const;
    void Pose();

    Ref<AnimatorController> controller_;
    Ref<AnimatorController> builtFor_;
    float speed_ = 1;
    AnimatorCulling culling_ = AnimatorCulling::CullWhenHidden;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;

    std::vector<Value> values_;
    bool started_ = false;
    Playing current_;
    std::optional<Playing> next_;
    float fadeTime_ = 0, fadeDuration_ = 0;
    std::vector<Binding> bindings_;
    bool bound_ = false;
};

}  // namespace Engine
