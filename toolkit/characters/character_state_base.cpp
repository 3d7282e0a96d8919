/*
 * Supplies the defaults of a state: a key hashed from its type name, empty enter and exit hooks,
 * consent to being entered, and animator calls passed through a wrapper. The machine hands over
 * that wrapper while building its table; until then the setters do nothing and AnimationGetBool
 * returns false.
 */
#include "toolkit/characters/character_state_base.h"

#include "engine/reflection/type_builder.h"
#include "toolkit/characters/character_animator.h"
#include "toolkit/core/attributes/execution_order.h"

namespace BriskTools::CharacterController::Scripts::Runtime {

void CharacterStateBase::Describe(Engine::TypeBuilder<CharacterStateBase>& type) {
    type.Name("BriskTools.CharacterController.Scripts.Runtime.CharacterStateBase")
        .Base<Engine::Component>()
        .Priority(Core::Attributes::ScriptExecutionOrder::CharacterStateBase);
    type.Field("overrideAnimator", &CharacterStateBase::overrideAnimator)
        .Field("stateAnimatorController", &CharacterStateBase::stateAnimatorController);
}

// The table's keys and the lookup of a requested name both come from this function, so any change
// must apply to both sides. The unsigned multiplication wraps around by definition.
int32_t CharacterStateBase::HashOfName(std::string_view shortTypeName) {
    // FNV-1a; only equality of keys matters, and 0 is kept for "not computed".
    uint32_t h = 2166136261u;
    // Unsigned bytes keep a character above 127 from being sign-extended into the upper bits by
    // the xor.
    for (unsigned char c : shortTypeName) {
        h ^= c;
        h *= 16777619u;
    }
    // A hash of 0 becomes 1, or StateNameHash would compute it anew on every call. Hashes above
    // 2147483647 come out negative, which is fine for a map key.
    return h == 0 ? 1 : static_cast<int32_t>(h);
}

int32_t CharacterStateBase::StateNameHash() {
    if (_stateNameHash == 0) _stateNameHash = HashOfName(Type().name);
    return _stateNameHash;
}

CharacterAnimator* CharacterStateBase::GetCharacterAnimator() const {
    return _characterAnimator.Get();
}
void CharacterStateBase::SetCharacterAnimator(CharacterAnimator* animator) {
    _characterAnimator = animator;
}

void CharacterStateBase::EnterState(float, CharacterStateBase*) {}
void CharacterStateBase::ExitState(float, CharacterStateBase*) {}
void CharacterStateBase::CheckExitTransition() {}
// Asked once the state is already off the queue: on false the current state stays, and the other
// requests of that frame are dropped all the same.
bool CharacterStateBase::CheckEnterTransition(CharacterStateBase*) {
    return true;
}

void CharacterStateBase::AnimationSetBool(int id, bool value) {
    if (CharacterAnimator* a = _characterAnimator.Get()) a->SetBool(id, value);
}
bool CharacterStateBase::AnimationGetBool(int id) const {
    CharacterAnimator* a = _characterAnimator.Get();
    return a ? a->GetBool(id) : false;
}
void CharacterStateBase::AnimationSetFloat(int id, float value) {
    if (CharacterAnimator* a = _characterAnimator.Get()) a->SetFloat(id, value);
}
void CharacterStateBase::AnimationSetTrigger(int id) {
    if (CharacterAnimator* a = _characterAnimator.Get()) a->SetTrigger(id);
}

}  // namespace BriskTools::CharacterController::Scripts::Runtime
