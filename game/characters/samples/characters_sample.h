#pragma once
// CharactersSample: gives the sample scene's player an account of his own,
// as a world would, and shows its balance.
#include <string>

#include "engine/canvas/text.h"
#include "engine/scene/component.h"
#include "game/characters/player/player_controller.h"

namespace Garage::Samples {

class CharactersSample final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharactersSample>& type);

    Engine::Ref<PlayerController> _player;
    std::string _accountId = "CharactersSample_Player";
    Engine::Ref<Engine::Text> _balance;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ShowBalance();
    BriskTools::Vault::AccountPtr _account;
};

}  // namespace Garage::Samples
