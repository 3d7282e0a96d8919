#pragma once
// A run with a vault of two currencies, and a listener of account changes.

#include <string>
#include <vector>

#include "game/economy/vault/vault.h"
#include "tests/game/game_fixture.h"

namespace GameTests {

using BriskTools::Vault::Account;
using BriskTools::Vault::AccountPtr;
using BriskTools::Vault::Currency;
using BriskTools::Vault::Vault;

/// Records every Changed and Stored event of the accounts it listens to.
class ChangeLog final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChangeLog>& type) {
        type.Name("GameTests.ChangeLog").Base<Engine::Component>();
    }
    struct Change {
        Currency* currency;
        float amount;
        Engine::Vector3 position;
    };
    void Listen(Account& a) {
        a.Changed.Add(this, &ChangeLog::OnChanged);
        a.Stored.Add(this, &ChangeLog::OnStored);
    }
    void OnChanged(Currency& c, float amount, Engine::Vector3 position) { changes.push_back({&c, amount, position}); }
    void OnStored(int index, float balance) { stores.emplace_back(index, balance); }
    std::vector<Change> changes;
    std::vector<std::pair<int, float>> stores;
};

struct VaultFixture : GameFixture {
    Currency* money = nullptr;
    Currency* gems = nullptr;
    Vault* vault = nullptr;
    ChangeLog* changes = nullptr;

    std::filesystem::path VaultFile() const { return data / "vault.save"; }

    /// A new run whose vault holds money and gems, in that order.
    void StartRun(std::vector<std::string> formats = {}, std::string format = "{0}{1}") {
        Restart();
        money = &Engine::Asset::Make<Currency>("Money");
        gems = &Engine::Asset::Make<Currency>("Gems");
        Engine::SceneObject& o = Engine::SceneObject::Create("Vault");
        o.SetActive(false);
        vault = &o.AddComponent<Vault>();
        vault->items = {Engine::Ref<Currency>(money), Engine::Ref<Currency>(gems)};
        vault->formats = std::move(formats);
        vault->format = std::move(format);
        o.SetActive(true);
        changes = &Engine::SceneObject::Create("Log").AddComponent<ChangeLog>();
    }
};

}  // namespace GameTests
