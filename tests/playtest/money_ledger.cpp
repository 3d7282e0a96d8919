#include "tests/playtest/money_ledger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "engine/runtime.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/vault/account.h"
#include "game/economy/vault/collectible.h"
#include "game/economy/vault/price.h"
#include "game/economy/vault/vault_stack.h"
#include "game/economy/zones/unlock_conditions.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"
#include "tests/playtest/found.h"

namespace Playtest {

namespace {

constexpr double kCent = 0.005;
/// More levels than any zone of the worlds has.
constexpr int kMostFormulaLevels = 1000;

/// What the levels below the zone's current one cost together.
double PaidLevels(const BriskTools::UnlockZone::UnlockZone& zone) {
    using BriskTools::UnlockZone::UnlockConditionsByPriceData;
    auto* prices = dynamic_cast<const UnlockConditionsByPriceData*>(zone.GetConditionsData());
    if (!prices) return 0;
    double total = 0;
    // A damaged save may hold any level: only levels that have a price are
    // summed, and formula prices for no more levels than a zone can be bought.
    const int simple = static_cast<int>(prices->_conditionsBySimplePrices.size());
    const int levels = std::min(zone.Level(), prices->_useByFormula() ? kMostFormulaLevels : simple);
    for (int level = 0; level < levels; ++level) {
        if (prices->_useByFormula()) {
            for (const auto& p : prices->_conditionsByFormulaPrices) total += p.Get(level);
        } else {
            for (const auto& p : prices->_conditionsBySimplePrices[level].Prices) total += p.Get(level);
        }
    }
    return total;
}

/// How many prices a level of the zone has: each may be forgiven its last fraction of a unit.
double PricesOf(const BriskTools::UnlockZone::UnlockZone& zone) {
    using BriskTools::UnlockZone::UnlockConditionsByPriceData;
    auto* prices = dynamic_cast<const UnlockConditionsByPriceData*>(zone.GetConditionsData());
    if (!prices) return 0;
    if (prices->_useByFormula()) return static_cast<double>(prices->_conditionsByFormulaPrices.size());
    double most = 0;
    for (const auto& level : prices->_conditionsBySimplePrices)
        most = std::max(most, static_cast<double>(level.Prices.size()));
    return most;
}

/// Banknotes lying on the ground outside every pile: a pile's own items are its account's.
double LooseMoney() {
    const std::vector<BriskTools::Vault::VaultStack*>& piles = Found<BriskTools::Vault::VaultStack>(true);
    std::set<const Engine::SceneObject*> inPiles;
    for (auto* pile : piles)
        for (const auto& item : pile->Items()) inPiles.insert(item.Get());
    const std::vector<BriskTools::Vault::CurrencyCollectible*>& notes = Found<BriskTools::Vault::CurrencyCollectible>();
    double total = 0;
    for (auto* note : notes)
        if (!inPiles.count(&note->GetObject())) total += note->Amount;
    return total;
}

double Balance(const BriskTools::Vault::AccountPtr& account) {
    if (!account) return 0;
    double sum = 0;
    for (float f : account->Currencies) sum += f;
    return sum;
}

}  // namespace

void MoneyLedger::Open() {
    ++listening_;
    listened_.clear();
    // After a restart the last run's accounts and their listeners went with
    // it. A world left for another keeps its accounts in the vault: their
    // last balances seen tell what its lanes earned after it was closed.
    if (!closed_) lanes_.clear();
    closed_ = false;
    if (!opened_) {
        Read();
        // The data folder's money at the start is what the game had earned before.
        books_.earned = books_.lying + books_.held + books_.spent;
        opened_ = true;
        return;
    }
    // The lanes' accounts are saved, so their piles come back as they were;
    // only notes in flight at the quit are gone.
    books_.leftBehind += loose_;
    books_.earned -= loose_;
    Read();
    Check("after the restart");
}

void MoneyLedger::Close(bool read) {
    if (read) Observe();
    ++listening_;
    closed_ = true;
}

void MoneyLedger::Observe() {
    Read();
    if (windfall_ && books_.Gap() < 0) books_.earned -= books_.Gap();
    windfall_ = false;
    Check("during play");
}

bool MoneyLedger::Books::Adds() const {
    const double gap = Gap();
    return gap < kCent && gap > -(forgivable + kCent);
}

bool MoneyLedger::Balanced() const {
    return fault_.empty() && books_.Adds();
}

void MoneyLedger::Read() {
    books_.lying = books_.held = books_.spent = 0;

    const std::vector<Garage::BaseLane*>& lanes = Found<Garage::BaseLane>(true);
    // A lane's takings: ordinary cars' and VIP cars', each in its own account.
    for (Garage::BaseLane* lane : lanes)
        for (const BriskTools::Vault::AccountPtr& account : {lane->GetAccount(), lane->GetVipAccount()}) {
            if (!account) continue;
            // Two lanes may share one account: it is counted once.
            auto [it, added] = lanes_.try_emplace(account->Id, Balance(account));
            if (!added) Follow(account->Id, Balance(account));
            if (listened_.insert(account->Id).second) {
                // A gain is counted by its amount as it happens, so that a rise and
                // a pick-up within one frame both count, in either order: a pile's
                // own spends are stored with events blocked, so a balance heard
                // after one would measure the rise from a stale one.
                std::weak_ptr<BriskTools::Vault::Account> weak = account;
                const uint64_t listening = listening_;
                account->Changed.Add(
                    lane, [this, weak, listening](BriskTools::Vault::Currency&, float amount, Engine::Vector3) {
                        if (listening != listening_) return;
                        if (auto a = weak.lock(); a && amount > 0) Gained(a->Id, amount, Balance(a));
                    });
            }
        }
    for (auto& [id, balance] : lanes_) books_.lying += balance;
    loose_ = LooseMoney();
    books_.lying += loose_;

    auto* game = Garage::GameManager::Existing();
    if (Garage::WorldLevel* world = game ? game->CurrentWorld() : nullptr)
        books_.held = Balance(world->PlayerAccount());
    else if (auto* player = Playtest::First<Garage::PlayerController>())
        books_.held = Balance(player->Account());

    const std::vector<BriskTools::UnlockZone::UnlockZone*>& zones = Found<BriskTools::UnlockZone::UnlockZone>(true);
    for (auto* zone : zones) {
        books_.spent += PaidLevels(*zone) + Balance(zone->Account());
        if (!zone->Account()) continue;
        // The first reading and a restart only learn the levels.
        auto [it, added] = zoneLevels_.try_emplace(zone->Account()->Id, zone->Level());
        if (!added && zone->Level() > it->second) books_.forgivable += PricesOf(*zone) * (zone->Level() - it->second);
        it->second = zone->Level();
    }
}

void MoneyLedger::Follow(const std::string& id, double balance) {
    double& last = lanes_[id];
    if (balance > last) books_.earned += balance - last;
    last = balance;
}

void MoneyLedger::Gained(const std::string& id, double amount, double balance) {
    Follow(id, balance - amount);  // whatever changed unheard before it
    books_.earned += amount;
    lanes_[id] = balance;
}

void MoneyLedger::Check(const char* when) {
    if (!fault_.empty() || books_.Adds()) return;
    char text[256];
    std::snprintf(text, sizeof text, "money does not add up %s: earned %.2f, lying %.2f, held %.2f, spent %.2f", when,
                  books_.earned, books_.lying, books_.held, books_.spent);
    fault_ = text;
}

}  // namespace Playtest
