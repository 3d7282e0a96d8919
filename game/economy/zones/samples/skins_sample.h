#pragma once
// SkinsSample: gives the sample scene's player an account of his own with
// enough money to buy its zones, as a world would after a few cars.
#include <string>

#include "engine/scene/component.h"
#include "game/characters/player/player_controller.h"

namespace Garage::Samples {

class SkinsSample final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SkinsSample>& type);

    Engine::Ref<PlayerController> _player;
    std::string _accountId = "SkinsSample_Player";
    /// The balance the player is topped up to at every start.
    float _startMoney = 500;

protected:
    void OnCreated() override;
};

}  // namespace Garage::Samples
