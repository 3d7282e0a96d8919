#pragma once
// CharacterControllerBase: the base of every character. It owns nothing but
// the link to its state machine; a requested state takes effect at the
// machine's next update, never during the call.
#include <string_view>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/scene/component.h"
#include "toolkit/characters/character_state_manager.h"

namespace BriskTools::CharacterController::Scripts::Runtime {

class CharacterControllerBase : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharacterControllerBase>& type);

    CharacterStateManager* GetCharacterStateManager() const { return _characterStateManager.Get(); }

    virtual Engine::Vector3 Direction() const = 0;
    virtual void SetDirection(const Engine::Vector3& value) = 0;
    virtual Engine::Vector3 Velocity() const = 0;
    virtual void SetVelocity(const Engine::Vector3& value) = 0;
    /// Requests the state of that short type name ("SpongeState").
    virtual void SetState(std::string_view stateTypeName);
    virtual CharacterStateBase* GetCurrentState() const;
    virtual CharacterStateBase* GetPreviousState() const;
    virtual std::vector<CharacterStateBase*> GetAllStates() const;

    template <class T>
    void SetState() {
        SetState(Engine::TypeOf<T>().name);
    }

    Engine::Ref<CharacterStateManager> _characterStateManager;

protected:
    void OnCreated() override;
};

}  // namespace BriskTools::CharacterController::Scripts::Runtime
