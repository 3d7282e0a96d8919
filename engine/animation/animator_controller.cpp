/*
 * Registers the animator's data types for reflection and resolves the names that link them.
 * States, clips and transitions refer to one another by string, so the lookups turn a name into an
 * index or a pointer by a linear search, exact and case-sensitive, in which the first match wins.
 * DefaultStateIndex builds on FindState. Nothing is cached, so results follow the vectors as they
 * stand and go stale when those change.
 */
#include "engine/animation/animator_controller.h"

namespace Engine {

void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter>& type) {
    // Each name is tied to its enumerator by hand, so reordering the enum leaves the mapping
    // intact, while a new enumerator needs its own entry here.
    DescribeEnum<AnimatorParameterType>({{"Float", AnimatorParameterType::Float},
                                         {"Int", AnimatorParameterType::Int},
                                         {"Bool", AnimatorParameterType::Bool},
                                         {"Trigger", AnimatorParameterType::Trigger}});
    type.Name("Engine.AnimatorParameter");
    type.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat)
        .Field("defaultInt", &AnimatorParameter::defaultInt)
        .Field("defaultBool", &AnimatorParameter::defaultBool);
}

void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition>& type) {
    DescribeEnum<ConditionMode>({{"If", ConditionMode::If},
                                 {"IfNot", ConditionMode::IfNot},
                                 {"Greater", ConditionMode::Greater},
                                 {"Less", ConditionMode::Less},
                                 {"Equals", ConditionMode::Equals},
                                 {"NotEqual", ConditionMode::NotEqual}});
    type.Name("Engine.AnimatorCondition");
    type.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
    type.Name("Engine.AnimatorTransition");
    type.Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration)
        .Field("offset", &AnimatorTransition::offset)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Name("Engine.AnimatorState");
    type.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter)
        .Field("transitions", &AnimatorState::transitions);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Name("Engine.AnimatorController").Base<Asset>();
    type.Field("parameters", &AnimatorController::parameters)
        .Field("clips", &AnimatorController::clips)
        .Field("states", &AnimatorController::states)
        .Field("anyStateTransitions", &AnimatorController::anyStateTransitions)
        .Field("defaultState", &AnimatorController::defaultState);
}

// With states Idle, Run, Run, "Run" gives 1 and "Jump" gives -1. An empty name gets no special
// treatment: it matches a state whose name is empty.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Gives -1 only when there are no states. A defaultState that names no state falls back to 0, so a
// controller with states yields a valid index.
int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    int i = defaultState.empty() ? 0 : FindState(defaultState);
    return i < 0 ? 0 : i;
}

// An empty name means no clip, so an unnamed clip cannot be found. The pointer is into clips:
// adding to or replacing that vector can leave it dangling.
const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const AnimationClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace Engine
