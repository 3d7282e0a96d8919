/*
 * Builds priced unlock zones while a test runs and records what they announce. StartZoneRun comes
 * first, because it creates the log that MakeZone subscribes to each new zone. A test then pairs
 * amounts with currencies through Costs, wraps the levels in an asset with Prices and hands that
 * asset to MakeZone. After that it drives the zone by moving the player with Enter and Leave, and
 * reads the results from zoneLog.
 */
#pragma once
// A vault run with a player collecter and unlock zones priced in money.

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/economy/zones/zone_utils.h"
#include "tests/game/economy/vault/money_fixture.h"

namespace GameTests {

using BriskTools::UnlockZone::EReturnCondition;
using BriskTools::UnlockZone::UnlockConditionsByPriceData;
using BriskTools::UnlockZone::UnlockZone;
using Flow = UnlockConditionsByPriceData::ConditionsFlowType;
using Level = UnlockConditionsByPriceData::LevelPriceConditions;

/// Records what a zone announces.
class ZoneLog final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ZoneLog>& type) {
        type.Name("GameTests.ZoneLog").Base<Engine::Component>();
    }
    void Listen(UnlockZone& z) {
        z.EventCharacterPaid.Add(this, &ZoneLog::OnPaid);
        z.EventCollecterExit.Add(this, &ZoneLog::OnExit);
        z.EventSaveLoaded.Add(this, &ZoneLog::OnLoaded);
        z.Events().EventCurrentConditionSuccess.Add(this, &ZoneLog::OnSuccess);
    }
    // Drops the currency and keeps only the amount left, so payments in two currencies end up in
    // one list in the order they arrive.
    void OnPaid(Currency&, int left) { lefts.push_back(left); }
    void OnExit(ICollecter&) { ++exits; }
    void OnLoaded() { ++loads; }
    // Reads the level while the event is being raised, so the list holds the level as it stood at
    // that moment.
    void OnSuccess(UnlockZone& z) { levelUps.push_back(z.Level()); }
    std::vector<int> lefts, levelUps;
    int exits = 0, loads = 0;
};

struct ZoneFixture : MoneyFixture {
    ZoneLog* zoneLog = nullptr;

    std::filesystem::path ZoneFile() const { return data / "SaveZone.save"; }

    /// A new run with the player far away, holding the vault's "Player" account.
    void StartZoneRun(float money = 0) {
        StartMoneyRun();
        player->account = Vault::Open("Player");
        if (money > 0) player->account->Store(0, money);
        zoneLog = &Engine::SceneObject::Create("ZoneLog").AddComponent<ZoneLog>();
    }

    UnlockConditionsByPriceData& Prices(std::vector<Level> levels, Flow flow = Flow::ByLevels) {
        auto& p = Engine::Asset::Make<UnlockConditionsByPriceData>("Prices");
        p.SetConditions(flow, std::move(levels));
        return p;
    }
    // Pairs the two lists by index: amounts {5, 10} with currencies {a, b} give 5 of a and 10 of
    // b. There must be at least as many currencies as amounts.
    static Level Costs(std::vector<float> amounts, std::vector<Currency*> currencies) {
        Level l;
        for (size_t i = 0; i < amounts.size(); ++i) l.Prices.emplace_back(currencies[i], amounts[i]);
        return l;
    }

    /// A zone at x on the ground, paying an instalment every 0.1 s.
    UnlockZone& MakeZone(const std::string& id, UnlockConditionsByPriceData& prices, float stackPercent = 100,
                         float x = 0) {
        Engine::SceneObject& o = Engine::SceneObject::Create(id);
        o.GetTransform().SetPosition(Engine::Vector3(x, 0, 0));
        // The object stays inactive until its components, fields and listeners are in place, so
        // activation finds a configured zone and the log already hears whatever it announces.
        o.SetActive(false);
        o.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vector3(2, 1, 2));
        UnlockZone& z = o.AddComponent<UnlockZone>();
        z._account->Id = id;
        z._unlockConditionsData = &prices;
        z._stackPercent = stackPercent;
        z._triggerDelay = 0;
        z._paymentCurve = Engine::AnimationCurve::Constant(0, 1, 0.1f);
        zoneLog->Listen(z);
        o.SetActive(true);
        return z;
    }
    void Enter(const UnlockZone& z) { MovePlayer(z.GetTransform().Position()); }
    // Zones made here lie on z = 0 and are 2 deep, so z = 100 is outside each of them whatever its
    // x.
    void Leave() { MovePlayer(Engine::Vector3(100, 0, 100)); }
};

}  // namespace GameTests
