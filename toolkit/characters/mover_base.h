#pragma once
// MoverBase: what a character's states hand their movement to. The concrete
// mover says what the vector means (a walking direction or a point to walk
// to); the base paces the footstep sounds.
#include "engine/maths/maths.h"
#include "engine/scene/component.h"
#include "toolkit/audio/audio_object.h"

namespace BriskTools::CharacterController::Scripts::Runtime {

class MoverBase : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MoverBase>& type);

    virtual void Move(Engine::Vector3 direction) = 0;
    /// Footsteps for a movement at ratio of full speed: one every
    /// _minSoundDelay / ratio seconds, never over the last one; 0 plays none.
    void Move(float ratio);

    Engine::Vector3 Position() const;
    /// Moves the object there and checks a footstep at half speed.
    void SetPosition(const Engine::Vector3& position);

    Engine::Ref<AudioManager::AudioObject> _audioObject;
    float _minSoundDelay = 0.275f;  // s, at full speed

protected:
    float _startSound = -1e9f;  // game time of the last footstep: long ago
    float _audioDelay = 0;
};

}  // namespace BriskTools::CharacterController::Scripts::Runtime
