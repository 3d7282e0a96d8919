#pragma once
// AnimatorController: the description an Animator plays. Parameters feed
// conditions; states each play a clip at a speed; transitions leave a state
// (or any state) when their conditions hold and, optionally, once the state
// has played to an exit time, cross-fading over a duration in seconds.
// All of it is plain data, read from content like any other asset.

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/asset.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    static void Describe(TypeBuilder<AnimatorParameter>& type);
};

enum class ConditionMode {
    If,     // a bool is true or a trigger is set
    IfNot,  // a bool is false
    Greater,
    Less,
    Equals,  // an int equals the threshold
    NotEqual,
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    static void Describe(TypeBuilder<AnimatorCondition>& type);
};

struct AnimatorTransition {
    std::string to;  // state name
    std::vector<AnimatorCondition> conditions;
    /// With exit time the transition waits until the state's normalised time
    /// reaches exitTime. A transition with neither exit time nor conditions
    /// never fires.
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0.25f;  // seconds of cross-fade; 0 switches at once
    float offset = 0;        // normalised time the target state starts at
    /// For transitions from any state: may restart the state already playing.
    bool canTransitionToSelf = false;
    static void Describe(TypeBuilder<AnimatorTransition>& type);
};

struct AnimatorState {
    std::string name;
    std::string clip;  // by name among the controller's clips; empty: none
    float speed = 1;
    std::string speedParameter;  // a float parameter multiplying the speed; empty: none
    std::vector<AnimatorTransition> transitions;
    static void Describe(TypeBuilder<AnimatorState>& type);
};

class AnimatorController : public Asset {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    /// Checked before the current state's own transitions, in order.
    std::vector<AnimatorTransition> anyStateTransitions;
    std::string defaultState;  // empty: the first state

    /// Index in states, or -1.
    int FindState(std::string_view name) const;
    int DefaultStateIndex() const;
    const AnimationClip* FindClip(std::string_view name) const;
};

}  // namespace Engine
