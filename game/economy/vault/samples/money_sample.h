#pragma once
// Two pieces that show money piles working without a lane or a player:
// PileIncome pays a pile's account in parts, as a finished car would, and
// CashBox is a collecter with no character that rolls into the piles now
// and then to sweep them up.

#include <string>
#include <vector>

#include "engine/canvas/text.h"
#include "engine/scene/component.h"
#include "engine/scheduling/routine.h"
#include "game/economy/vault/collecter.h"
#include "game/economy/vault/currency.h"
#include "game/economy/vault/vault_stack.h"

namespace BriskTools::Vault::Samples {

/// Links its pile to a fresh account and pays `_amount` into it every
/// `_interval` seconds at `_dropPoint`, `_payments` times (0: for ever).
class PileIncome final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PileIncome>& type);

    Engine::Ref<VaultStack> _pile;
    Engine::Ref<Currency> _currency;
    Engine::Ref<Engine::Transform> _dropPoint;
    std::string _accountId = "SampleLane";
    float _amount = 5;
    float _interval = 0.5f;
    float _firstPayment = 0.1f;
    int _payments = 0;

    const AccountPtr& GetAccount() const { return _account; }

protected:
    void Start() override;

private:
    Engine::Routine Pay();
    AccountPtr _account;
};

/// A collecter on wheels: its account is opened in the vault, it shows the
/// balance on a label, and it rolls to each of `_stops` in turn, waiting
/// `_wait` seconds at each.
class CashBox final : public Engine::Component, public ICollecter {
public:
    static void Describe(Engine::TypeBuilder<CashBox>& type);

    bool Active() override { return true; }
    void OnCollect(Collectible& item) override;
    void OnSpend() override {}
    Engine::Vector3 Position() override;
    AccountPtr Account() override { return _account; }

    std::string _id = "SampleCashBox";
    std::vector<Engine::Ref<Engine::Transform>> _stops;
    float _wait = 3;
    float _travel = 1.2f;
    Engine::Ref<Engine::Text> _label;
    /// Pulsed by each collected item.
    Engine::Ref<Engine::Transform> _body;

protected:
    void Start() override;

private:
    Engine::Routine Tour();
    void OnChanged(Currency& currency, float amount, Engine::Vector3 position);
    void ShowBalance();
    AccountPtr _account;
};

}  // namespace BriskTools::Vault::Samples
