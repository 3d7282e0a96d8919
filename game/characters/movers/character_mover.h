#pragma once
// CharacterMover: walks the player with the capsule mover of its object. It
// turns toward the asked direction at the character's turn speed and always
// walks the way it faces, so a sharp change of input first turns it while
// it keeps walking.
#include "engine/physics/character_mover.h"
#include "toolkit/characters/mover_base.h"

namespace Garage {

class CharacterController;

class CharacterMover final : public BriskTools::CharacterController::Scripts::Runtime::MoverBase {
public:
    static void Describe(Engine::TypeBuilder<CharacterMover>& type);

    using MoverBase::Move;
    /// A walking direction whose length (0 to 1) is the stick's tilt; call once a frame.
    void Move(Engine::Vector3 direction) override;
    /// Off: Move does nothing and the capsule touches nothing (the player's lock).
    void EnableCollisions(bool value);
    void Enable() { EnableCollisions(true); }
    void Disable() { EnableCollisions(false); }

protected:
    void OnCreated() override;

private:
    void Resolve();

    Engine::Ref<CharacterController> _characterController;
    Engine::Ref<Engine::CharacterMover> _capsuleController;
    Engine::Vector3 _targetDirection{0};
    Engine::Vector3 _currentDirection{0, 0, 1};
};

}  // namespace Garage
