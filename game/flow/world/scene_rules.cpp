#include "game/flow/world/scene_rules.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/characters/benches/tool_bench.h"
#include "game/characters/character_controller.h"
#include "game/characters/washing/sponge_tool_bench.h"
#include "game/characters/washing/water_jet_tool_bench.h"
#include "game/economy/zones/unlock_conditions.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/lanes/main_lane.h"
#include "game/flow/stations/gate_station.h"
#include "game/flow/stations/station.h"
#include "game/flow/triggers/trigger_event.h"
#include "toolkit/characters/character_state_base.h"
#include "toolkit/characters/character_state_manager.h"
#include "toolkit/characters/mover_base.h"

namespace Garage {

namespace {

using StateManager = BriskTools::CharacterController::Scripts::Runtime::CharacterStateManager;
using StateBase = BriskTools::CharacterController::Scripts::Runtime::CharacterStateBase;

constexpr float kTargetInset = 0.35f;  // how far inside its volume a bench's target must lie

std::string PathOf(const Engine::SceneObject& o) {
    std::string path = o.Name();
    for (const Engine::Transform* t = o.GetTransform().Parent(); t; t = t->Parent())
        path = t->GetObject().Name() + "/" + path;
    return path;
}

void Each(Engine::SceneObject& o, const std::function<void(Engine::SceneObject&)>& fn) {
    fn(o);
    for (Engine::Transform* child : o.GetTransform().Children()) Each(child->GetObject(), fn);
}

template <class T>
size_t CountOn(const Engine::SceneObject& o) {
    std::vector<T*> found;
    o.GetComponents(found);
    return found.size();
}

/// A bench's volume in world space, as an axis-aligned box; benches stand
/// unturned or turned by quarter turns about the vertical.
struct Volume {
    Engine::Vector3 min{0}, max{0};
    bool Overlaps(const Volume& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.z < o.max.z && o.min.z < max.z;
    }
    float Inset(const Engine::Vector3& p) const {
        return std::min({p.x - min.x, max.x - p.x, p.z - min.z, max.z - p.z});
    }
};

bool VolumeOf(const Tools::ToolBench& bench, Volume& out) {
    const auto* box = bench.GetComponent<Engine::BoxCollider>();
    if (!box) return false;
    const Engine::Transform& t = bench.GetTransform();
    const Engine::Vector3 c = t.TransformPoint(box->Center());
    const Engine::Vector3 half = box->Size() * 0.5f;
    const Engine::Vector3 ax = t.TransformVector({half.x, 0, 0}), az = t.TransformVector({0, 0, half.z});
    const Engine::Vector3 reach(std::abs(ax.x) + std::abs(az.x), 0, std::abs(ax.z) + std::abs(az.z));
    out.min = c - reach;
    out.max = c + reach;
    return true;
}

/// The number of levels a zone sells: the entries of its price table.
int LevelsOnSale(const BriskTools::UnlockZone::UnlockZone& zone) {
    const auto* prices =
        dynamic_cast<const BriskTools::UnlockZone::UnlockConditionsByPriceData*>(zone.GetConditionsData());
    return prices ? static_cast<int>(prices->PriceConditions().size()) : 0;
}

/// The first price of a zone's first level; 0 when it has none.
float FirstPrice(const BriskTools::UnlockZone::UnlockZone& zone) {
    const auto* prices =
        dynamic_cast<const BriskTools::UnlockZone::UnlockConditionsByPriceData*>(zone.GetConditionsData());
    if (!prices || prices->PriceConditions().empty() || prices->PriceConditions()[0].Prices.empty()) return 0;
    return prices->PriceConditions()[0].Prices[0].amount;
}

/// A lane's looks: a default one with an exit door, the looks of every
/// revenue level on sale, each hidden until the lane shows it, and both
/// side walls on every look of a main lane.
void CheckLaneSkins(
    const BaseLane& lane,
    const std::function<void(const Engine::SceneObject&, const std::string&, const std::string&)>& fail) {
    const Engine::SceneObject& o = lane.GetObject();
    std::vector<const SkinLane*> skins;
    if (const SkinLane* skin = lane.DefaultSkin()) {
        if (!skin->ExitWall()) fail(skin->GetObject(), "_exitWall", "the default skin needs an exit door");
        skins.push_back(skin);
    } else {
        fail(o, "_defaultSkin", "every lane needs a default skin");
    }
    const std::vector<BaseLane::SkinsByLevel>& levels = lane.SkinsByLevels();
    if (const auto* zone = lane.RevenueZone(); zone && static_cast<int>(levels.size()) < LevelsOnSale(*zone))
        fail(o, "_skinsByLevels", "needs an entry for each revenue level on sale");
    for (size_t i = 0; i < levels.size(); ++i)
        for (int id = 0; id < 3; ++id) {
            if (const SkinLane* skin = levels[i].GetSkinByIndex(id))
                skins.push_back(skin);
            else
                fail(o, "_skinsByLevels[" + std::to_string(i) + "]", "each level needs its three skins");
        }
    for (const SkinLane* skin : skins) {
        if (skin->GetObject().ActiveSelf())
            fail(skin->GetObject(), "active", "a skin starts hidden; the lane shows the one it chooses");
        if (lane.IsMainLane() && (!skin->TopWall() || !skin->BottomWall()))
            fail(skin->GetObject(), "_topWall", "every main-lane skin has both side walls");
    }
}

}  // namespace

void CheckSceneRules(const std::string& name, Engine::Scene& scene, std::vector<std::string>& errors) {
    auto fail = [&](const Engine::SceneObject& o, const std::string& field, const std::string& problem) {
        errors.push_back("scenes/" + name + ": " + PathOf(o) + ": " + field + ": " + problem);
    };
    for (Engine::SceneObject* root : scene.Roots()) {
        Each(*root, [&](Engine::SceneObject& o) {
            if (auto* trigger = o.GetComponent<TriggerEvent>(); trigger && trigger->TriggerWithLayers() == 0)
                fail(o, "Garage.TriggerEvent.m_triggerWithLayers", "no layer is set, so nothing ever enters");

            if (auto* character = o.GetComponent<CharacterController>()) {
                if (!(character->TurnSpeed() > 0)) fail(o, "_turnSpeed", "must be above 0, or he never turns");
                if (CountOn<Engine::Collider>(o) != 1)
                    fail(o, "Engine.Collider", "the root needs exactly one collider");
                if (CountOn<BriskTools::CharacterController::Scripts::Runtime::MoverBase>(o) != 1)
                    fail(o, "mover", "the root needs one mover");
                const Engine::SceneObject* machineObject = nullptr;
                const Engine::SceneObject* animatorObject = nullptr;
                for (Engine::Transform* child : o.GetTransform().Children()) {
                    const Engine::SceneObject& c = child->GetObject();
                    if (c.GetComponent<StateManager>()) machineObject = &c;
                    if (c.GetComponent<Engine::Animator>()) animatorObject = &c;
                }
                if (!machineObject) {
                    fail(o, "CharacterStateManager", "no direct child carries the state machine");
                } else {
                    const StateManager* machine = machineObject->GetComponent<StateManager>();
                    if (!machine->CurrentState()) fail(*machineObject, "currentState", "no initial state is set");
                    std::vector<StateBase*> states;
                    o.GetComponentsInChildren(states, true);
                    for (StateBase* s : states)
                        if (&s->GetObject() != machineObject)
                            fail(s->GetObject(), s->Type().name, "a state away from its machine's object");
                }
                if (!animatorObject || animatorObject == machineObject)
                    fail(o, "Engine.Animator", "needs a direct child of its own");
            }

            if (auto* gate = o.GetComponent<GateStation>()) {
                // Only two cars come before the first station is bought, and their fees must buy it.
                auto* next = dynamic_cast<Station*>(gate->NextCarZone());
                const BriskTools::UnlockZone::UnlockZone* zone = next ? next->StationZone() : nullptr;
                float fee = 0;
                for (const auto& lane : gate->Lanes())
                    if (lane) fee = std::max(fee, static_cast<float>(lane->Revenue()));
                if (zone && 2 * fee < FirstPrice(*zone))
                    fail(o, "_lanes", "two gate fees must pay for the first station");
            }

            if (auto* lane = o.GetComponent<BaseLane>()) {
                CheckLaneSkins(*lane, fail);
                const std::vector<Tools::ToolBench*> benches = lane->ToolBenches();
                std::vector<Volume> volumes;
                int sponge = -1, jet = -1;
                for (size_t i = 0; i < benches.size(); ++i) {
                    const Tools::ToolBench& bench = *benches[i];
                    if (bench.GetObject().Name().find("ToolBench") == std::string::npos)
                        fail(bench.GetObject(), "name", "a bench's name contains \"ToolBench\"");
                    if (dynamic_cast<const Tools::SpongeToolBench*>(&bench)) sponge = static_cast<int>(i);
                    if (dynamic_cast<const Tools::WaterJetToolBench*>(&bench)) jet = static_cast<int>(i);
                    Volume v;
                    if (!VolumeOf(bench, v)) {
                        fail(bench.GetObject(), "Engine.BoxCollider", "a bench needs its box volume");
                        continue;
                    }
                    if (const Engine::Transform* target = bench.InteractionTarget();
                        target && !(v.Inset(target->Position()) > kTargetInset))
                        fail(bench.GetObject(), "_interactionTarget", "must lie more than 0.35 inside the volume");
                    for (const Volume& other : volumes)
                        if (v.Overlaps(other)) fail(bench.GetObject(), "Engine.BoxCollider", "overlaps another bench");
                    volumes.push_back(v);
                }
                if (sponge >= 0 && jet >= 0 && jet < sponge)
                    fail(o, "_characterToolBenches", "the sponge is listed before the jet");
            }
        });
    }
}

}  // namespace Garage
