/*
 * Tests a loaded scene against what the game code takes for granted and reports each breach as a
 * line of text, leaving the scene unchanged. CheckSceneRules walks the object tree once, applying
 * the rules that concern one object and its surroundings, while Progression gathers flows,
 * tutorials, gates and station names. Progression::Check runs after the walk, because its rules
 * compare objects from anywhere in the scene. Breaches go through one fail callback that records
 * and carries on, so a single run lists them together. WorldNames compares scenes with each other:
 * Collect has to see them all before Check looks for names that two worlds share.
 */
#include "game/flow/world/scene_rules.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <map>
#include <set>
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/characters/benches/tool_bench.h"
#include "game/characters/character_controller.h"
#include "game/characters/fuel/fuel_tool_bench.h"
#include "game/characters/painting/paint_bucket_tool_bench.h"
#include "game/characters/painting/paint_gun_tool_bench.h"
#include "game/characters/repair/bin_bench.h"
#include "game/characters/repair/repair_state.h"
#include "game/characters/tire_change/tire_part_bench.h"
#include "game/characters/washing/sponge_tool_bench.h"
#include "game/characters/washing/water_jet_tool_bench.h"
#include "game/characters/workers/worker_controller.h"
#include "game/economy/ftue/repair_tuto_sequence.h"
#include "game/economy/ftue/tire_change_tuto_sequence.h"
#include "game/economy/ftue/washing_tuto_sequence.h"
#include "game/flow/stations/car_lift.h"

#include "game/characters/benches/gate_tool_bench.h"
#include "game/economy/ftue/ftue_manager.h"
#include "game/economy/ftue/gate_tuto_sequence.h"
#include "game/economy/ftue/painting_tuto_sequence.h"
#include "game/economy/ftue/tuto_sequence.h"
#include "game/economy/zones/unlock_conditions.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/economy/zones/unlock_zone_rv_bonus.h"
#include "game/economy/zones/worker_unlock_zone.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/lanes/main_lane.h"
#include "game/flow/stations/fuel_station.h"
#include "game/flow/stations/gate_station.h"
#include "game/flow/stations/painting_station.h"
#include "game/flow/stations/station.h"
#include "game/flow/triggers/trigger_event.h"
#include "game/flow/world/world_level.h"
#include "services/ads/ads_controller.h"
#include "toolkit/characters/character_state_base.h"
#include "toolkit/characters/character_state_manager.h"
#include "toolkit/characters/mover_base.h"

namespace Garage {

namespace {

using StateManager = BriskTools::CharacterController::Scripts::Runtime::CharacterStateManager;
using StateBase = BriskTools::CharacterController::Scripts::Runtime::CharacterStateBase;

// The message in CheckSceneRules spells out the same figure, so the two have to change together.
constexpr float kTargetInset = 0.35f;  // how far inside its volume a bench's target must lie

std::string PathOf(const Engine::SceneObject& o) {
    // Built from the object upwards, each parent put in front: a bench under a lane under a root
    // reads "Root/Lane/Bench".
    std::string path = o.Name();
    for (const Engine::Transform* t = o.GetTransform().Parent(); t; t = t->Parent())
        path = t->GetObject().Name() + "/" + path;
    return path;
}

// Depth first, and fn sees an object before its children.
void Each(Engine::SceneObject& o, const std::function<void(Engine::SceneObject&)>& fn) {
    fn(o);
    for (Engine::Transform* child : o.GetTransform().Children()) Each(child->GetObject(), fn);
}

// A base type takes in the types derived from it: the flow rule counts with Engine::Component and
// the character rule with Engine::Collider.
template <class T>
size_t CountOn(const Engine::SceneObject& o) {
    std::vector<T*> found;
    o.GetComponents(found);
    return found.size();
}

/// A bench's or a lane's volume in world space, as an axis-aligned box; they
/// stand unturned or turned by quarter turns about the vertical.
struct Volume {
    // Only x and z are compared. Height plays no part, so two boxes one above the other overlap.
    Engine::Vector3 min{0}, max{0};
    bool Overlaps(const Volume& o) const {
        // The comparisons are strict, so boxes that merely share an edge do not overlap: x from 0
        // to 2 beside x from 2 to 4 is accepted.
        return min.x < o.max.x && o.min.x < max.x && min.z < o.max.z && o.min.z < max.z;
    }
    // The distance to the nearest of the four sides, negative outside. For a box from 0 to 4 in x
    // and 0 to 2 in z, the point (1, 1) gives 1 and the point (5, 1) gives -1.
    float Inset(const Engine::Vector3& p) const {
        return std::min({p.x - min.x, max.x - p.x, p.z - min.z, max.z - p.z});
    }
};

bool VolumeOf(const Engine::Component& holder, Volume& out) {
    const auto* box = holder.GetComponent<Engine::BoxCollider>();
    // Without a box collider, out is left as it was, so the caller must not read it after false.
    if (!box) return false;
    const Engine::Transform& t = holder.GetTransform();
    const Engine::Vector3 c = t.TransformPoint(box->Center());
    const Engine::Vector3 half = box->Size() * 0.5f;
    // The half extents along the object's own x and z axes are carried into world space as two
    // vectors, so that the turn of the object is taken into account.
    const Engine::Vector3 ax = t.TransformVector({half.x, 0, 0}), az = t.TransformVector({0, 0, half.z});
    // Adding the absolute parts gives the reach along each world axis. A 4 by 2 box turned a
    // quarter has ax along z with length 2 and az along x with length 1, so it reaches 1 in x and
    // 2 in z. At quarter turns the result is exact; at other angles it would be larger than the
    // box.
    const Engine::Vector3 reach(std::abs(ax.x) + std::abs(az.x), 0, std::abs(ax.z) + std::abs(az.z));
    out.min = c - reach;
    out.max = c + reach;
    return true;
}

/// The number of levels a zone sells: the entries of its price table.
int LevelsOnSale(const BriskTools::UnlockZone::UnlockZone& zone) {
    // Conditions that are not a price table, or none at all, count as zero levels on sale.
    const auto* prices =
        dynamic_cast<const BriskTools::UnlockZone::UnlockConditionsByPriceData*>(zone.GetConditionsData());
    return prices ? static_cast<int>(prices->PriceConditions().size()) : 0;
}

/// The first price of a zone's first level; 0 when it has none.
float FirstPrice(const BriskTools::UnlockZone::UnlockZone& zone) {
    const auto* prices =
        dynamic_cast<const BriskTools::UnlockZone::UnlockConditionsByPriceData*>(zone.GetConditionsData());
    // The tests run from the table to its first level to that level's prices, so neither index
    // below is used on an empty list.
    if (!prices || prices->PriceConditions().empty() || prices->PriceConditions()[0].Prices.empty()) return 0;
    return prices->PriceConditions()[0].Prices[0].amount;
}

/// What a car pays at the gate: the best of its lanes' fees.
float GateFee(GateStation& gate) {
    // A gate without lanes has a fee of 0, so the rules that want two fees to cover a price then
    // fail for any price above 0.
    float fee = 0;
    for (const auto& lane : gate.Lanes())
        if (lane) fee = std::max(fee, static_cast<float>(lane->Revenue()));
    return fee;
}

/// A lane's looks: a default one with an exit door, the looks of every
/// revenue level on sale, each hidden until the lane shows it, and both
/// side walls on every look of a main lane.
void CheckLaneSkins(
    const BaseLane& lane,
    const std::function<void(const Engine::SceneObject&, const std::string&, const std::string&)>& fail) {
    const Engine::SceneObject& o = lane.GetObject();
    std::vector<const SkinLane*> skins;
    // The exit door is asked of the default skin alone. The skin then joins the list for the tests
    // that all skins share.
    if (const SkinLane* skin = lane.DefaultSkin()) {
        if (!skin->ExitWall()) fail(skin->GetObject(), "_exitWall", "the default skin needs an exit door");
        skins.push_back(skin);
    } else {
        fail(o, "_defaultSkin", "every lane needs a default skin");
    }
    const std::vector<BaseLane::SkinsByLevel>& levels = lane.SkinsByLevels();
    // More entries than levels is accepted. A lane without a revenue zone, or whose zone has no
    // price table, needs no entries here.
    if (const auto* zone = lane.RevenueZone(); zone && static_cast<int>(levels.size()) < LevelsOnSale(*zone))
        fail(o, "_skinsByLevels", "needs an entry for each revenue level on sale");
    for (size_t i = 0; i < levels.size(); ++i)
        for (int id = 0; id < 3; ++id) {
            // Skins that are present are collected even when others of the same level are missing,
            // so the tests below still cover them.
            if (const SkinLane* skin = levels[i].GetSkinByIndex(id))
                skins.push_back(skin);
            else
                fail(o, "_skinsByLevels[" + std::to_string(i) + "]", "each level needs its three skins");
        }
    for (const SkinLane* skin : skins) {
        if (skin->GetObject().ActiveSelf())
            fail(skin->GetObject(), "active", "a skin starts hidden; the lane shows the one it chooses");
        // Either missing wall is reported under _topWall, so look at both fields when this message
        // appears.
        if (lane.IsMainLane() && (!skin->TopWall() || !skin->BottomWall()))
            fail(skin->GetObject(), "_topWall", "every main-lane skin has both side walls");
    }
}

/// A lane keeps the workers it lists within its volume, so a worker placed
/// under it is listed, and where he rests and takes his tools lies inside:
/// the lane would pull him off a seat or a bench beyond it.
void CheckLaneWorkers(
    const BaseLane& lane,
    const std::function<void(const Engine::SceneObject&, const std::string&, const std::string&)>& fail) {
    const Engine::SceneObject& o = lane.GetObject();
    std::vector<WorkerController*> placed;
    o.GetComponentsInChildren(placed, true);
    // Workers are matched by identity with the lane's list, so a namesake in the list does not
    // count.
    for (const WorkerController* w : placed)
        if (std::none_of(lane._workers.begin(), lane._workers.end(), [w](const auto& r) { return r.Get() == w; }))
            fail(o, "_workers", w->GetObject().Name() + " stands under the lane and is not listed");
    Volume volume;
    // The remaining rules measure against the lane's box. A lane with no workers or no box
    // collider has nothing to measure and ends here.
    if (lane._workers.empty() || !VolumeOf(lane, volume)) return;
    auto within = [&](const WorkerController& w, const Engine::Transform* place, const std::string& what) {
        // A place exactly on the edge has an inset of 0 and passes, unlike a bench target, which
        // needs a margin. A place that is not set passes too.
        if (place && volume.Inset(place->Position()) < 0)
            fail(w.GetObject(), what, place->GetObject().Name() + " lies outside the volume of " + o.Name());
    };
    for (const auto& ref : lane._workers) {
        const WorkerController* w = ref.Get();
        // An empty slot is reported and skipped, since the lines below read the worker.
        if (!w) {
            fail(o, "_workers", "names no worker");
            continue;
        }
        within(*w, w->_idleTarget.Get(), "_idleTarget");
        for (const auto& bench : w->_toolBenches)
            if (bench) within(*w, bench->InteractionTarget(), "_toolBenches");
    }
}

/// What a world's flows, zones and tutorials must agree on, over the whole scene.
struct Progression {
    using Fail = std::function<void(const Engine::SceneObject&, const std::string&, const std::string&)>;

    // These are borrowed pointers into the scene. Collect has to have seen every object before
    // Check runs, and the scene must outlive both.
    std::vector<FTUEManager*> flows;
    std::vector<AdsController*> ads;
    std::vector<TutoSequence*> tutorials;
    std::vector<Tools::GateToolBench*> gateBenches;
    std::set<std::string> stationNames;
    std::vector<GateStation*> gates;

    void Collect(Engine::SceneObject& o) {
        if (auto* flow = o.GetComponent<FTUEManager>()) flows.push_back(flow);
        if (auto* a = o.GetComponent<AdsController>()) ads.push_back(a);
        if (auto* t = o.GetComponent<TutoSequence>()) tutorials.push_back(t);
        if (auto* b = o.GetComponent<Tools::GateToolBench>()) gateBenches.push_back(b);
        // One lookup by the base type finds any station. The cast then picks out the gates, whose
        // lanes set the fees used later.
        if (auto* st = o.GetComponent<BaseStation>()) {
            stationNames.insert(o.Name());
            if (auto* gate = dynamic_cast<GateStation*>(st)) gates.push_back(gate);
        }
    }

    void Check(const Fail& fail) const {
        CheckFlows(fail);
        CheckTutorials(fail);
    }

private:
    static void CheckOffer(const BriskTools::UnlockZone::UnlockZone& zone, const Fail& fail) {
        const UnlockZoneRVBonus* offer = zone._rvUnlockBonus.Get();
        // A missing offer is caught first, so the second branch can read the offer without another
        // null test. It also means that the disc and the trigger are looked at only once the offer
        // object itself is in order.
        if (!offer || offer->GetObject().ActiveSelf() || !offer->GetTransform().IsChildOf(zone.GetTransform()))
            fail(zone.GetObject(), "_rvUnlockBonus", "a zone that can become an offer has an inactive offer object");
        else if (!offer->_disc || !offer->HasTrigger())
            fail(offer->GetObject(), "_disc", "an offer has its countdown disc and its trigger");
    }

    void CheckFlows(const Fail& fail) const {
        // A zone belongs to one flow, its levels needed rising by one from step to step.
        std::map<const BriskTools::UnlockZone::UnlockZone*, const FTUEManager*> owner;
        // Counted over all flows of the world together, not for each flow.
        int required = 0;
        for (const FTUEManager* flow : flows) {
            const Engine::SceneObject& o = flow->GetObject();
            if (CountOn<Engine::Component>(o) != 2)  // the transform and the flow
                fail(o, "Garage.FTUEManager", "a flow sits alone on its object");
            // Started afresh for each flow: the level that the latest condition on each zone asked
            // for.
            std::map<const BriskTools::UnlockZone::UnlockZone*, int> last;
            for (size_t i = 0; i < flow->Steps().size(); ++i) {
                const std::string step = "_steps[" + std::to_string(i) + "]";
                bool hasRequired = false;
                for (const FTUEManager::UnlockZoneCondition& c : flow->Steps()[i].Conditions) {
                    const BriskTools::UnlockZone::UnlockZone* zone = c.UnlockZone.Get();
                    if (!zone) {
                        fail(o, step, "a condition names no zone");
                        continue;
                    }
                    // Optional conditions count neither towards their step nor towards the world's
                    // total.
                    if (!c.IsOptional) {
                        hasRequired = true;
                        ++required;
                    }
                    // emplace keeps the first flow that named the zone. A later condition finds
                    // that owner, and naming the zone again within the same flow is fine.
                    auto [it, fresh] = owner.emplace(zone, flow);
                    if (!fresh && it->second != flow)
                        fail(zone->GetObject(), "UnlockZone", "a zone is in one flow only");
                    // The camera tour, at steps it visits, may turn the zone into its offer.
                    if ((i > 0 || flow->_camOnStart) && !c.NoCam && zone->CanSwitchToRv() &&
                        dynamic_cast<const BriskTools::UnlockZone::UnlockConditionsByPriceData*>(
                            zone->GetConditionsData()))
                        CheckOffer(*zone, fail);
                    // The first mention of a zone may ask for any level, and each later one must
                    // ask for exactly one more. Levels 1, 2, 3 pass, while 1, 3 is reported at the
                    // 3.
                    const auto seen = last.find(zone);
                    if (seen != last.end() && c.LevelNeeded != seen->second + 1)
                        fail(o, step, zone->GetObject().Name() + ": LevelNeeded rises by one from step to step");
                    // Updated even after a mismatch, so 1, 3, 4 gives one message and not two.
                    last[zone] = c.LevelNeeded;
                }
                // A step with no conditions at all fails here as well.
                if (!hasRequired) fail(o, step, "every step has a required condition");
            }
        }
        // Each required condition stands for one level-up, so a zone required in three steps
        // counts three times. A scene without flows is exempt.
        if (!flows.empty() && required < WorldLevel::kNextStepLevel)
            fail(flows.front()->GetObject(), "_steps",
                 "the world's flows need " + std::to_string(WorldLevel::kNextStepLevel) +
                     " required level-ups for the hint button");
        for (const AdsController* a : ads)
            for (const FTUEManager* flow : flows) {
                // Every ads controller is compared with every flow, so a scene with two
                // controllers needs the full list on both.
                bool listed = false;
                for (const auto& f : a->WorldFTUES()) listed = listed || f.Get() == flow;
                if (!listed) fail(a->GetObject(), "_worldFTUEManagers", "lists every flow of the world");
            }
        if (!flows.empty() && ads.empty())
            fail(flows.front()->GetObject(), "AdsController", "the world needs one listing its flows");
        // The gate worker's zone is authored unlocked, and no flow writes its lock.
        for (const Tools::GateToolBench* bench : gateBenches) {
            const BriskTools::UnlockZone::UnlockZone* zone = bench->_workerZone.Get();
            // A gate bench without a worker's zone has no lock to guard, so it is passed over.
            if (!zone) continue;
            if (zone->_isLocked) fail(zone->GetObject(), "_isLocked", "the gate worker's zone starts unlocked");
            for (const FTUEManager* flow : flows)
                for (const auto& step : flow->Steps())
                    for (const auto& c : step.Conditions)
                        if (c.UnlockZone.Get() == zone && c.Unlock)
                            fail(flow->GetObject(), "Unlock", "never on the gate worker's zone: it bars the barrier");
        }
    }

    /// What a tutorial points at and listens to: a missing one leaves its guide
    /// stalled without a word, and a bench of another lane never serves the car it follows.
    static void CheckGuidedObjects(const TutoSequence& t, const Fail& fail) {
        const Engine::SceneObject& o = t.GetObject();
        if (!t._player) fail(o, "_player", "a tutorial guides the player");
        const BaseLane* lane = t._lane.Get();
        if (!lane) fail(o, "_lane", "a tutorial follows a lane");
        // An empty list and an empty first slot give the same message. Later rules that read the
        // first bench test for the empty list again, because reporting does not stop the run.
        if (t._toolBenches.empty() || !t._toolBenches.front())
            fail(o, "_toolBenches", "a tutorial starts at its first bench");
        // The zone is needed only when the money step is switched on.
        if (t._checkMoney && !t._unlockZone) fail(o, "_unlockZone", "the money step reads the station's zone");
        // Compares a bench with the lane's own list, by identity. A bench or lane that is not set
        // passes, because whether it must be set is decided by the tests around the calls.
        auto onLane = [&](const Tools::ToolBench* bench, const char* field) {
            if (!bench || !lane) return;
            const std::vector<Tools::ToolBench*> benches = lane->ToolBenches();
            if (std::find(benches.begin(), benches.end(), bench) == benches.end())
                fail(o, field, bench->GetObject().Name() + " is not a bench of the tutorial's lane");
        };
        for (const auto& bench : t._toolBenches) onLane(bench.Get(), "_toolBenches");
        if (const auto* gate = dynamic_cast<const GateTutoSequence*>(&t)) {
            if (!t._toolBenches.empty() && !dynamic_cast<const Tools::GateToolBench*>(t._toolBenches.front().Get()))
                fail(o, "_toolBenches", "the gate tutorial lists the gate bench first");
            if (!gate->_workerZone) fail(o, "_workerZone", "the gate tutorial ends at the gate worker's zone");
        }
        if (const auto* washing = dynamic_cast<const WashingTutoSequence*>(&t)) {
            if (!washing->_workerUnlockZone)
                fail(o, "_workerUnlockZone", "the washing tutorial's jet step follows the worker's hire");
            // The cast of a null pointer is null, so a missing bench and a bench of another kind
            // are both caught here.
            if (!dynamic_cast<const Tools::WaterJetToolBench*>(washing->_waterJetBench.Get()))
                fail(o, "_waterJetBench", "the washing tutorial points at a water jet bench");
            onLane(washing->_waterJetBench.Get(), "_waterJetBench");
        }
        if (const auto* repair = dynamic_cast<const RepairTutoSequence*>(&t)) {
            if (!repair->_binBench) fail(o, "_binBench", "the repair tutorial has a bin");
            onLane(repair->_binBench.Get(), "_binBench");
            // Each bench adds the bit of its part. The union must equal the three kinds exactly,
            // so two door benches and a trunk bench fail for want of a hood, while a second door
            // bench beside all three does no harm.
            int kinds = 0;
            for (const auto& bench : repair->_availabledBenches) {
                onLane(bench.Get(), "_availabledBenches");
                if (bench) kinds |= bench->RepairType;
            }
            if (kinds != (CarData::Door | CarData::Trunk | CarData::Hood))
                fail(o, "_availabledBenches", "the repair tutorial has a part bench of each kind");
        }
        // Only the lane is tested here; a bin that is not set is reported by CheckTutorials.
        if (const auto* tires = dynamic_cast<const TireChangeTutoSequence*>(&t)) onLane(tires->_bin.Get(), "_bin");
    }

    void CheckTutorials(const Fail& fail) const {
        // Objects already claimed, kept by address across the loop. When two tutorials share an
        // arrow, the first claims it and the second is reported.
        std::set<const void*> arrows, lines;
        for (const TutoSequence* t : tutorials) {
            const Engine::SceneObject& o = t->GetObject();
            if (stationNames.count(o.Name())) fail(o, "name", "a tutorial's name differs from every station's");
            // A null arrow is caught before the insertion, so it never enters the set and two
            // tutorials without arrows are each reported for their own.
            if (!t->_tutoArrow || !arrows.insert(t->_tutoArrow.Get()).second)
                fail(o, "_tutoArrow", "each tutorial has its own arrow");
            if (!t->_tutoLine || !lines.insert(t->_tutoLine.Get()).second)
                fail(o, "_tutoLine", "each tutorial has its own line");
            CheckGuidedObjects(*t, fail);
            if (dynamic_cast<const PaintingTutoSequence*>(t)) {
                const auto& b = t->_toolBenches;
                // The size is tested before the slots are read. At least two benches are needed,
                // so further ones may follow the first bucket.
                if (b.size() < 2 || !dynamic_cast<const Tools::PaintGunToolBench*>(b[0].Get()) ||
                    !dynamic_cast<const Tools::PaintBucketToolBench*>(b[1].Get()))
                    fail(o, "_toolBenches", "the painting tutorial lists the gun and then a bucket");
            }
            if (const auto* tires = dynamic_cast<const TireChangeTutoSequence*>(t)) {
                const auto& b = t->_toolBenches;
                // Here the list must hold exactly two benches, unlike the painting list, which may
                // be longer.
                if (b.size() != 2 || !dynamic_cast<const Tools::BinBench*>(b[0].Get()) ||
                    !dynamic_cast<const Tools::TirePartBench*>(b[1].Get()))
                    fail(o, "_toolBenches", "the tire change tutorial lists the bin and then the tire bench");
                if (!tires->_bin) fail(o, "_bin", "the tire change tutorial has a bin");
            }
            const auto* gate = dynamic_cast<const GateTutoSequence*>(t);
            // The rules below concern gate tutorials alone.
            if (!gate) continue;
            const TutoSequence* next = gate->_nextStationTutoSequence.Get();
            if (!next || !next->_hasAStepAfterBaseTuto)
                fail(o, "_nextStationTutoSequence", "hands over to a tutorial with _hasAStepAfterBaseTuto");
            if (!gate->_gateFTUE) fail(o, "_gateFTUE", "the gate tutorial plays the gate's flow");
            // Only two cars come before the first station is bought: their fees reach the money step.
            for (GateStation* g : gates)
                if (t->_checkMoney && 2 * GateFee(*g) < static_cast<float>(t->_moneyNeededIfCheckMoney))
                    fail(o, "_moneyNeededIfCheckMoney", "two gate fees must cover it");
        }
        // Only the gate's flow waits to be played, and a gate tutorial plays it.
        for (const FTUEManager* flow : flows) {
            // A flow that starts by itself needs no tutorial to play it.
            if (flow->_autoStart) continue;
            bool played = false;
            for (const TutoSequence* t : tutorials)
                if (const auto* gate = dynamic_cast<const GateTutoSequence*>(t))
                    played = played || gate->_gateFTUE.Get() == flow;
            // Both halves are needed: a gate tutorial names this flow, and the flow's own station
            // is the gate. A flow without a station fails.
            if (!played || !(flow->Station() && flow->Station()->IsGate()))
                fail(flow->GetObject(), "_autoStart", "only the gate's flow waits, and its tutorial plays it");
        }
    }
};

}  // namespace

void CheckSceneRules(const std::string& name, Engine::Scene& scene, std::vector<std::string>& errors) {
    // A message reads, for example, "scenes/Shop: Root/Lane: _workers: names no worker". The list
    // is added to and never cleared here, so one list can serve several scenes.
    auto fail = [&](const Engine::SceneObject& o, const std::string& field, const std::string& problem) {
        errors.push_back("scenes/" + name + ": " + PathOf(o) + ": " + field + ": " + problem);
    };
    Progression progression;
    for (Engine::SceneObject* root : scene.Roots()) {
        Each(*root, [&](Engine::SceneObject& o) {
            progression.Collect(o);

            if (auto* zone = o.GetComponent<WorkerUnlockZone>()) {
                // Each level bought applies one step: a hire first, and no more raises than a worker has levels.
                const auto& flow = zone->_flow;
                const long raises = std::count(flow.begin(), flow.end(), WorkerUnlockZone::UnlockInfo::LevelUpWorker);
                // The empty test comes first because front() on an empty list is undefined.
                if (flow.empty() || flow.front() != WorkerUnlockZone::UnlockInfo::ActiveWorker)
                    fail(o, "_flow", "starts with ActiveWorker");
                // A hire followed by three raises takes four priced levels. With fewer prices the
                // last steps could not be bought; with more, a level would have no step to apply.
                if (static_cast<int>(flow.size()) != LevelsOnSale(*zone))
                    fail(o, "_flow", "is as long as its price table");
                if (raises > 3) fail(o, "_flow", "has at most three level-ups");
            }

            if (auto* lift = o.GetComponent<CarLift>()) {
                const Engine::Transform* platform = lift->_movingPlatform.Get();
                if (!lift->_lane) fail(o, "_lane", "a lift raises the cars of its lane");
                // The quaternion is written with its real part first, so (1, 0, 0, 0) means no
                // rotation.
                if (!platform || platform->LocalScale() != Engine::Vector3(1) ||
                    platform->LocalRotation() != Engine::Quaternion(1, 0, 0, 0))
                    fail(o, "_movingPlatform", "a lift's platform is set, unrotated and unscaled");
            }

            if (auto* trigger = o.GetComponent<TriggerEvent>(); trigger && trigger->TriggerWithLayers() == 0)
                fail(o, "Garage.TriggerEvent.m_triggerWithLayers", "no layer is set, so nothing ever enters");

            if (auto* character = o.GetComponent<CharacterController>()) {
                // Written as a negated test so that NaN is reported along with zero and negative
                // speeds.
                if (!(character->TurnSpeed() > 0)) fail(o, "_turnSpeed", "must be above 0, or he never turns");
                // None and two are both breaches, so the comparison is for exactly one.
                if (CountOn<Engine::Collider>(o) != 1)
                    fail(o, "Engine.Collider", "the root needs exactly one collider");
                if (CountOn<BriskTools::CharacterController::Scripts::Runtime::MoverBase>(o) != 1)
                    fail(o, "mover", "the root needs one mover");
                const Engine::SceneObject* machineObject = nullptr;
                const Engine::SceneObject* animatorObject = nullptr;
                // Only direct children are looked at. A state machine or animator deeper down
                // counts as missing.
                for (Engine::Transform* child : o.GetTransform().Children()) {
                    const Engine::SceneObject& c = child->GetObject();
                    if (c.GetComponent<StateManager>()) machineObject = &c;
                    if (c.GetComponent<Engine::Animator>()) animatorObject = &c;
                }
                // The rules about the machine's contents run only when a machine was found, so a
                // missing one gives a single message.
                if (!machineObject) {
                    fail(o, "CharacterStateManager", "no direct child carries the state machine");
                } else {
                    const StateManager* machine = machineObject->GetComponent<StateManager>();
                    if (!machine->CurrentState()) fail(*machineObject, "currentState", "no initial state is set");
                    // Dropping a carried part goes through it, for the player and every worker alike.
                    if (!machineObject->GetComponent<CharacterStates::RepairState>())
                        fail(*machineObject, "Garage.CharacterStates.RepairState", "every character carries one");
                    std::vector<StateBase*> states;
                    // The search starts at the character's root and not at the machine, so that
                    // states left elsewhere in the character are found as well.
                    o.GetComponentsInChildren(states, true);
                    for (StateBase* s : states)
                        if (&s->GetObject() != machineObject)
                            fail(s->GetObject(), s->Type().name, "a state away from its machine's object");
                }
                // The animator and the state machine must sit on two different children; one child
                // that carries both is reported.
                if (!animatorObject || animatorObject == machineObject)
                    fail(o, "Engine.Animator", "needs a direct child of its own");
            }

            if (auto* gate = o.GetComponent<GateStation>()) {
                // Only two cars come before the first station is bought, and their fees must buy it.
                auto* next = dynamic_cast<Station*>(gate->NextCarZone());
                const BriskTools::UnlockZone::UnlockZone* zone = next ? next->StationZone() : nullptr;
                // With a best fee of 40, a first price of 80 passes and 81 is reported.
                if (zone && 2 * GateFee(*gate) < FirstPrice(*zone))
                    fail(o, "_lanes", "two gate fees must pay for the first station");
            }

            if (auto* lane = o.GetComponent<BaseLane>()) {
                CheckLaneSkins(*lane, fail);
                CheckLaneWorkers(*lane, fail);
                const std::vector<Tools::ToolBench*> benches = lane->ToolBenches();
                std::vector<Volume> volumes;
                // -1 means that the lane has no such bench. When several are listed, the last
                // one's place is kept.
                int sponge = -1, jet = -1;
                for (size_t i = 0; i < benches.size(); ++i) {
                    const Tools::ToolBench& bench = *benches[i];
                    if (bench.GetObject().Name().find("ToolBench") == std::string::npos)
                        fail(bench.GetObject(), "name", "a bench's name contains \"ToolBench\"");
                    if (dynamic_cast<const Tools::SpongeToolBench*>(&bench)) sponge = static_cast<int>(i);
                    if (dynamic_cast<const Tools::WaterJetToolBench*>(&bench)) jet = static_cast<int>(i);
                    Volume v;
                    // A bench without a box is left out of the distance and overlap tests, but its
                    // place in the list was already noted above for the order of sponge and jet.
                    if (!VolumeOf(bench, v)) {
                        fail(bench.GetObject(), "Engine.BoxCollider", "a bench needs its box volume");
                        continue;
                    }
                    // The nearest side decides: in a volume 2 wide and 2 deep, a target centred in
                    // z but 0.3 from the side in x fails. Exactly 0.35 fails too. A bench without
                    // a target is not tested.
                    if (const Engine::Transform* target = bench.InteractionTarget();
                        target && !(v.Inset(target->Position()) > kTargetInset))
                        fail(bench.GetObject(), "_interactionTarget", "must lie more than 0.35 inside the volume");
                    // A bench is compared with those before it in the list, so each pair is tested
                    // once and the later bench is the one reported.
                    for (const Volume& other : volumes)
                        if (v.Overlaps(other)) fail(bench.GetObject(), "Engine.BoxCollider", "overlaps another bench");
                    volumes.push_back(v);
                }
                // The order matters only on a lane that has both benches.
                if (sponge >= 0 && jet >= 0 && jet < sponge)
                    fail(o, "_characterToolBenches", "the sponge is listed before the jet");
                // Cars ask for any of the four paints: a painting lane has a bucket of each.
                if (dynamic_cast<const PaintingStation*>(lane->GetBaseStation())) {
                    // A set counts each colour once, so four buckets of which two share a colour
                    // give three and are reported.
                    std::set<CarData::EPaintType> colors;
                    for (const Tools::ToolBench* bench : benches)
                        if (const auto* bucket = dynamic_cast<const Tools::PaintBucketToolBench*>(bench))
                            colors.insert(bucket->PaintColor());
                    if (colors.size() < 4)
                        fail(o, "_characterToolBenches", "a painting lane has a bucket of each colour");
                }
                // A car may ask for any fuel: a fuel lane has a pump for each.
                if (dynamic_cast<const FuelStation*>(lane->GetBaseStation()))
                    for (CarData::EFuelType fuel :
                         {CarData::EFuelType::Red, CarData::EFuelType::Yellow, CarData::EFuelType::Green})
                        if (std::none_of(benches.begin(), benches.end(), [fuel](const Tools::ToolBench* b) {
                                // Benches that are not pumps cast to null and never match. Each
                                // fuel is searched for separately, so a lane with no pumps is
                                // reported three times.
                                auto* pump = dynamic_cast<const Tools::FuelToolBench*>(b);
                                return pump && pump->FuelType() == fuel;
                            }))
                            fail(o, "_characterToolBenches", "a fuel lane has a pump for each fuel");
            }
        });
    }
    // Run after the walk, since a tutorial near the top of the tree may be compared with a station
    // or a gate found much later.
    progression.Check(fail);
}

void WorldNames::Collect(const std::string& name, Engine::Scene& scene) {
    bool isWorld = false;
    // A scene counts as a world when one of its root objects carries a WorldLevel. Other scenes
    // are left out, so their names may repeat freely.
    for (Engine::SceneObject* root : scene.Roots()) isWorld = isWorld || root->GetComponent<WorldLevel>();
    if (!isWorld) return;
    auto add = [&](const std::string& kind, const std::string& value) {
        // The kind is part of the key, so an account and a flow may share a name. A key looks like
        // account "Cash". Empty names are left out, since they would make worlds without a name
        // seem to share one.
        if (!value.empty()) worldsByName_[kind + " \"" + value + "\""].insert(name);
    };
    for (Engine::SceneObject* root : scene.Roots())
        Each(*root, [&](Engine::SceneObject& o) {
            if (auto* world = o.GetComponent<WorldLevel>()) {
                if (world->PlayerAccount()) add("account", world->PlayerAccount()->Id);
                if (const auto* save = world->SaveAsset()) add("save file", save->SaveConfig().fileName);
            }
            if (auto* zone = o.GetComponent<BriskTools::UnlockZone::UnlockZone>(); zone && zone->Account())
                add("account", zone->Account()->Id);
            // Accounts are gathered from the world, its zones and its lanes under the same kind,
            // so an account shared through any of these is found.
            if (auto* lane = o.GetComponent<BaseLane>(); lane && lane->GetAccount())
                add("account", lane->GetAccount()->Id);
            if (auto* flow = o.GetComponent<FTUEManager>()) add("flow name", flow->Name());
            // A tutorial is known by its object's name, unlike a flow, which has a name of its
            // own.
            if (o.GetComponent<TutoSequence>()) add("tutorial name", o.Name());
        });
}

void WorldNames::Check(std::vector<std::string>& errors) const {
    for (const auto& [what, worlds] : worldsByName_) {
        // A name used several times inside one world counts as one world, so only sharing between
        // worlds is reported.
        if (worlds.size() < 2) continue;
        std::string list;
        for (const std::string& w : worlds) list += (list.empty() ? "" : ", ") + w;
        errors.push_back("scenes: the " + what + " is used by more than one world: " + list);
    }
}

}  // namespace Garage
