/*
 * Moves an object and paces its footstep sounds by a speed ratio. Move(float) works out the delay,
 * then starts a sound only if none is playing and the delay since the last start is over.
 * SetPosition goes through the same check.
 */
#include "toolkit/characters/mover_base.h"

#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"
#include "toolkit/core/extensions/number_x.h"

namespace BriskTools::CharacterController::Scripts::Runtime {

void MoverBase::Describe(Engine::TypeBuilder<MoverBase>& type) {
    type.Name("BriskTools.CharacterController.Scripts.Runtime.MoverBase").Base<Engine::Component>();
    type.Field("_audioObject", &MoverBase::_audioObject).Field("_minSoundDelay", &MoverBase::_minSoundDelay);
}

void MoverBase::Move(float ratio) {
    // Written as a negation so that NaN is turned away along with 0 and negative ratios; the
    // division below relies on it.
    if (!(ratio > 0)) return;  // standing still never steps
    // With the default of 0.275 s, a ratio of 0.5 gives 0.55 s between steps and 0.25 gives 1.1 s.
    _audioDelay = (1 / ratio) * _minSoundDelay;
    AudioManager::AudioObject* audio = _audioObject.Get();
    if (!audio || audio->IsPlaying()) return;
    if (!Core::Extensions::TimeX::IsTimeUp(_startSound, _audioDelay)) return;
    _startSound = Engine::Time::Now();
    audio->Play(AudioManager::kAssetValue, AudioManager::kAssetValue);
}

Engine::Vector3 MoverBase::Position() const {
    return GetTransform().Position();
}

void MoverBase::SetPosition(const Engine::Vector3& position) {
    GetTransform().SetPosition(position);
    // The ratio is fixed, whatever distance the object was moved.
    Move(0.5f);
}

}  // namespace BriskTools::CharacterController::Scripts::Runtime
