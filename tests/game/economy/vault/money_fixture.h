#pragma once
// A vault run with a money item to copy and a collecter to walk over items.

#include "engine/physics/collider.h"
#include "game/economy/vault/collectible.h"
#include "game/economy/vault/stack_settings.h"
#include "game/economy/vault/vault_stack.h"
#include "tests/game/economy/vault/vault_fixture.h"

namespace GameTests {

using BriskTools::Vault::CurrencyCollectible;

/// A collecter with an account, a switch for Active() and a count of collects.
class TestCollecter final : public Engine::Component, public ICollecter {
public:
    static void Describe(Engine::TypeBuilder<TestCollecter>& type) {
        type.Name("GameTests.TestCollecter").Base<Engine::Component>();
    }
    bool Active() override { return active; }
    void OnCollect(Collectible&) override { ++collects; }
    void OnSpend() override {}
    Engine::Vector3 Position() override { return GetTransform().Position(); }
    AccountPtr Account() override { return account; }

    bool active = true;
    int collects = 0;
    AccountPtr account = std::make_shared<BriskTools::Vault::Account>("Player");
};

struct MoneyFixture : VaultFixture {
    CurrencyCollectible* note = nullptr;  // the source of every copy
    TestCollecter* player = nullptr;

    /// A run whose money's look 0 is a collectible of the given mode, and a
    /// collecter far from everything.
    void StartMoneyRun(Collectible::Mode mode = Collectible::Mode::Lerp, float radius = 0.3f) {
        StartRun();
        Engine::SceneObject& source = Engine::SceneObject::Create("Banknote");
        source.SetActive(false);
        source.SetLayer(Vault::MoneyLayer);
        note = &source.AddComponent<CurrencyCollectible>();
        note->Currency = money;
        note->CollectMode = mode;
        note->_radius = radius;
        money->CollectibleInfos.push_back({});
        money->CollectibleInfos[0].Collectible = note;

        Engine::SceneObject& p = Engine::SceneObject::Create("Player");
        p.GetTransform().SetPosition(Engine::Vector3(100, 0, 100));
        p.AddComponent<Engine::SphereCollider>().SetRadius(0.5f);
        player = &p.AddComponent<TestCollecter>();
    }
    void MovePlayer(const Engine::Vector3& to) { player->GetTransform().SetPosition(to); }
    CurrencyCollectible* Drop(const Engine::Vector3& at, int amount = 1) {
        return Vault::CreateCurrencyCollectible(money, amount, at, false);
    }
    /// A pile at the origin with a messy layout of max slots, linked to a new account.
    template <class Pile = BriskTools::Vault::VaultCollectibleStack>
    Pile& MakePile(int max, AccountPtr account, const Engine::Vector3& at = Engine::Vector3(0)) {
        Engine::SceneObject& o = Engine::SceneObject::Create("Pile");
        o.GetTransform().SetPosition(at);
        o.SetActive(false);
        auto& layout = o.AddComponent<BriskTools::Vault::MessyStackSettings>();
        layout._max = max;
        layout._squareBound = {2, 2};
        Pile& pile = o.AddComponent<Pile>();
        o.SetActive(true);
        Frame();  // starts: the item value is set
        pile.Link(account);
        return pile;
    }
};

}  // namespace GameTests
