/*
 * Condenses the running world into strings that can be compared. StateHash feeds progress and
 * positions through one running hash, which shows that two states differ but not where; WorldBuild
 * writes zones, lanes and skins as readable lines. Neither sorts what it finds, so the order in
 * which objects are found is part of both results.
 */
#include "tests/playtest/state_hash.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/characters/character_controller.h"
#include "game/economy/vault/account.h"
#include "game/economy/vault/vault.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/lanes/skins/skin_lane.h"
#include "game/flow/world/game_manager.h"
#include "tests/playtest/found.h"

namespace Playtest {

namespace {

/// FNV-1a over the values fed, in order.
struct Fnv {
    uint64_t h = 0xcbf29ce484222325ull;
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        // The XOR comes before the multiplication, which wraps at 64 bits; swapping the two would
        // give another hash.
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    }
    void Int(int64_t v) { Bytes(&v, sizeof v); }
    void Text(const std::string& s) {
        // The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a",
        // "bc" feed different bytes.
        Int(static_cast<int64_t>(s.size()));
        Bytes(s.data(), s.size());
    }
    /// Rounded to hundredths, so that the last bits of a float do not count.
    void Round(double v) { Int(std::isfinite(v) ? std::llround(v * 100) : INT64_MIN); }
    // Each axis is rounded on its own: (1.234, 0, -2.5) feeds 123, 0, -250.
    void At(Engine::Vector3 p) {
        Round(p.x);
        Round(p.y);
        Round(p.z);
    }
};

}  // namespace

std::string StateHash() {
    Fnv f;
    Engine::SceneManager& scenes = Engine::Runtime::Current().Scenes();
    if (auto* game = Garage::GameManager::Existing()) f.Int(game->LevelIndex());
    if (const auto* accounts = BriskTools::Vault::Vault::Accounts())
        for (const auto& account : *accounts) {
            if (!account) continue;
            f.Text(account->Id);
            for (float balance : account->Currencies) f.Round(balance);
        }
    std::vector<BriskTools::UnlockZone::UnlockZone*> zones;
    scenes.FindObjectsOfType(zones, true);
    for (auto* zone : zones) {
        f.Text(zone->GetObject().Name());
        f.Int(zone->Level());
        f.Int(zone->IsLocked());
    }
    std::vector<Garage::BaseLane*> lanes;
    scenes.FindObjectsOfType(lanes, true);
    // No name goes in, so a lane is told apart only by its place in the list.
    for (auto* lane : lanes) f.Int(lane->IsActive);
    std::vector<Garage::Car*> cars;
    scenes.FindObjectsOfType(cars);
    // The count marks where the lane flags end and the cars begin.
    f.Int(static_cast<int64_t>(cars.size()));
    for (auto* car : cars) {
        f.Text(car->GetObject().Name());  // its model
        f.At(car->GetTransform().Position());
    }
    std::vector<Garage::CharacterController*> characters;
    scenes.FindObjectsOfType(characters);
    for (auto* character : characters) f.At(character->GetTransform().Position());
    char text[17];
    // Leading zeros are kept, so the text has 16 digits for every hash and fills the buffer with
    // its terminator.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(f.h));
    return text;
}

std::string WorldBuild() {
    std::string build;
    // The parent's name tells apart objects that share a name under different parents.
    const auto line = [&build](const Engine::Component& c, int a, int b) {
        if (const Engine::Transform* parent = c.GetTransform().Parent()) build += parent->GetObject().Name() + "/";
        build += c.GetObject().Name() + " " + std::to_string(a) + " " + std::to_string(b) + "\n";
    };
    // A zone's lock counts while it is on sale: a bought-out zone is gone
    // whatever its flag says.
    for (auto* zone : Found<BriskTools::UnlockZone::UnlockZone>(true))
        line(*zone, zone->Level(), zone->IsActive() && zone->GetObject().ActiveInHierarchy() ? zone->IsLocked() : -1);
    // A lane has one value to show; the 0 fills the second column.
    for (auto* lane : Found<Garage::BaseLane>(true)) line(*lane, lane->IsActive, 0);
    for (auto* skin : Found<Garage::SkinLane>(true)) line(*skin, skin->Id(), skin->Level());
    return build;
}

}  // namespace Playtest
