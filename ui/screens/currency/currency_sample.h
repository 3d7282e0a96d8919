#pragma once
// CurrencySample: the money counter at work. The player's account is linked
// to the counter screen; a car pays into it every few seconds and coins fly
// from the car to the counter; PAY pays at once, and WATCH plays a rewarded
// video that pays a bigger sum when it is watched to the end.

#include <string>

#include "engine/scene/component.h"
#include "engine/scheduling/routine.h"
#include "game/economy/vault/account.h"
#include "game/economy/vault/currency.h"

namespace Menus {

class CurrencySample final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CurrencySample>& type);

    /// Pays _amount at the car.
    void Pay();
    /// Pays _reward at the car: what a watched video earns.
    void Reward();
    const BriskTools::Vault::AccountPtr& GetAccount() const { return _account; }

    std::string _accountId = "SamplePlayer";
    Engine::Ref<BriskTools::Vault::Currency> _currency;
    Engine::Ref<Engine::Transform> _source;  // where the money appears
    float _amount = 25;
    float _reward = 250;
    float _firstPayment = 0.6f;
    float _interval = 3;

private:
    void Start() override;
    Engine::Routine Paying();
    BriskTools::Vault::AccountPtr _account;
};

}  // namespace Menus
