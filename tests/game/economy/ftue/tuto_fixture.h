#pragma once
// Guided visits built in code: a player with a money account, an arrow, a
// ground line, a lane whose car is parked and finished by hand, and benches
// whose holder is set by hand.
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/line_renderers.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene_object.h"
#include "game/characters/benches/tool_bench.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/ftue/tuto_arrow.h"
#include "game/economy/ftue/tuto_sequence.h"
#include "game/economy/vault/vault.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/lane.h"
#include "tests/game/characters/character_fixture.h"
#include "toolkit/core/extensions/prefs_x.h"

namespace Tests {

/// A bench always of use, with a spot on the car and a holder set by hand.
class GuidedBench final : public Garage::Tools::ToolBench {
public:
    static void Describe(Engine::TypeBuilder<GuidedBench>& type) {
        type.Name("Tests.GuidedBench").Base<Garage::Tools::ToolBench>();
    }
    bool IsUsable() override { return true; }
    using ToolBench::IsUsable;
    Engine::Transform* CarTarget() override { return carSpot.Get(); }
    void Hold(Garage::CharacterController* c) { _character = c; }
    Engine::Ref<Engine::Transform> carSpot;
};

/// A lane whose car is set by hand.
class GuidedLane final : public Garage::Lane {
public:
    static void Describe(Engine::TypeBuilder<GuidedLane>& type) { type.Name("Tests.GuidedLane").Base<Garage::Lane>(); }
    void Park(Garage::Car& car) {
        _currentCar = &car;
        car.CurrentLane = this;
        _carIsParkedEvent.Invoke(car);
    }
    void Finish(Garage::Car& car) { _carFinishedEvent.Invoke(car); }
};

}  // namespace Tests

namespace GameTests {

struct TutoFixture : CharacterFixture {
    BriskTools::Vault::Currency* money = nullptr;
    Garage::PlayerController* player = nullptr;
    TutoArrow* arrow = nullptr;
    Engine::LineRenderer* line = nullptr;
    Tests::GuidedLane* lane = nullptr;
    Garage::Car* car = nullptr;

    TutoFixture() { Populate(); }

    /// The next run on the same save: the scene is built again from nothing.
    void NewRun() {
        Restart();
        Populate();
    }

    void Populate() {
        money = &Engine::Asset::Make<BriskTools::Vault::Currency>("Money");
        auto& v = Engine::SceneObject::Create("Vault");
        v.SetActive(false);
        v.AddComponent<BriskTools::Vault::Vault>().items = {Engine::Ref<BriskTools::Vault::Currency>(money)};
        v.SetActive(true);
        player = &Make<Garage::PlayerController>("Player", {0, 0, 0});
        player->CurrentAccount = BriskTools::Vault::Vault::Open("Player");
        arrow = &Engine::SceneObject::Create("Arrow").AddComponent<TutoArrow>();
        line = &Engine::SceneObject::Create("Line").AddComponent<Engine::LineRenderer>();
        lane = &Engine::SceneObject::Create("Lane").AddComponent<Tests::GuidedLane>();
        auto& c = Engine::SceneObject::Create("Car");
        c.AddComponent<Engine::BoxCollider>();
        car = &c.AddComponent<Garage::Car>();
    }

    Engine::Transform& Point(const std::string& name, Engine::Vector3 at) {
        auto& o = Engine::SceneObject::Create(name);
        o.GetTransform().SetPosition(at);
        return o.GetTransform();
    }
    template <class Bench = Tests::GuidedBench>
    Bench& MakeBench(const std::string& name, Engine::Vector3 at, Garage::Lane* on = nullptr) {
        auto& o = Engine::SceneObject::Create(name);
        o.SetActive(false);
        auto& bench = o.AddComponent<Bench>();
        auto& target = Point(name + "Target", at);
        bench._interactionTarget = &target;
        bench._interactionShape = &target.GetObject().AddComponent<Engine::Rectangle>();
        bench.SetLane(on ? on : lane);
        o.SetActive(true);
        return bench;
    }
    Tests::GuidedBench& Bench(const std::string& name, Engine::Vector3 at, Engine::Vector3 carSpot) {
        auto& bench = MakeBench(name, at);
        bench.carSpot = &Point(name + "Spot", carSpot);
        return bench;
    }
    /// A zone saved under its id, so its level comes back in the next run.
    BriskTools::UnlockZone::UnlockZone& Zone(const std::string& id, Engine::Vector3 at, bool locked = false) {
        auto& o = Engine::SceneObject::Create(id);
        o.GetTransform().SetPosition(at);
        o.SetActive(false);
        auto& z = o.AddComponent<BriskTools::UnlockZone::UnlockZone>();
        z._account->Id = id;
        z._isLocked = locked;
        o.SetActive(true);
        return z;
    }
    /// Wires the settings every guided visit shares; the object starts off
    /// so that its own settings can be given before it starts.
    template <class T>
    T& MakeTuto(const std::string& name, std::vector<Garage::Tools::ToolBench*> benches) {
        auto& o = Engine::SceneObject::Create(name);
        o.SetActive(false);
        auto& tuto = o.AddComponent<T>();
        tuto._tutoArrow = arrow;
        tuto._player = player;
        tuto._lane = lane;
        for (auto* b : benches) tuto._toolBenches.emplace_back(b);
        tuto._tutoLine = line;
        tuto._currencyRef = money;
        tuto._interactColor = Engine::Color(1, 0, 0, 1);
        return tuto;
    }
    void Gain(float amount) { player->CurrentAccount->Gain(money, amount, Engine::Vector3(0)); }
    float ArrowScale() const { return arrow->GetTransform().LocalScale().x; }
    static bool FirstTime(const std::string& tuto) {
        return BriskTools::Core::Extensions::PrefsX::GetBool("TutoFirstTime_" + tuto, true);
    }
    static void ExpectNear(Engine::Vector3 a, Engine::Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }
};

}  // namespace GameTests
