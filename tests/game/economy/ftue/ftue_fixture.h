#pragma once
// A small world for the first-time flows: a vault, the camera visits with a
// stand-in player, the world root with its save, unlock zones priced in
// money (three levels of 10), one station with one lane, and the ad
// controller listing the flows. Written as a scene, so the flows start after
// the zones have applied their saved levels, as in a shipped world.
#include <string>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "game/characters/gauges/samples/gauges_sample.h"
#include "game/economy/ftue/ftue_manager.h"
#include "game/economy/vault/vault.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/flow/camera/camera_flow_manager.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/world/world_level.h"
#include "tests/game/flow/flow_fixture.h"

namespace GameTests {

struct FtueFixture : FlowFixture {
    using UnlockZone = BriskTools::UnlockZone::UnlockZone;

    FtueFixture() {
        WriteFile(content / "assets" / "Money.json", R"({"type": "BriskTools.Vault.Currency"})");
        WriteFile(content / "assets" / "WorldSave.json",
                  R"({"type": "BriskTools.Core.Save.WorldSaveData", "fields": {"saveConfig": {"fileName": "world"}}})");
        WriteFile(content / "assets" / "Prices.json", R"({"type": "BriskTools.UnlockZone.UnlockConditionsByPriceData",
            "fields": {"_conditionsBySimplePrices": [
                {"Prices": [{"currency": {"$asset": "Money"}, "amount": 10}]},
                {"Prices": [{"currency": {"$asset": "Money"}, "amount": 10}]},
                {"Prices": [{"currency": {"$asset": "Money"}, "amount": 10}]}]}})");
    }

    /// A condition: the zone, the level it needs, and any further fields.
    static Json Cond(const std::string& zone, int level, Json extra = Json::object()) {
        Json c = {{"UnlockZone", Ref(zone)}, {"LevelNeeded", level}};
        c.update(extra);
        return c;
    }
    static Json StepOf(Json conditions, bool manual = false) {
        return {{"Conditions", std::move(conditions)}, {"NeedManualValidation", manual}};
    }
    static Json Zone(const std::string& id, float x) {
        return Object(
            id,
            {Component("BriskTools.UnlockZone.UnlockZone", {{"_account", {{"<Id>k__BackingField", id}}},
                                                            {"_unlockConditionsData", {{"$asset", "Prices"}}}})},
            Json::array(), {x, 0, 0});
    }
    static Json Flow(const std::string& name, Json steps, Json extra = Json::object()) {
        Json fields = {{"_name", name}, {"_steps", std::move(steps)}, {"Station", Ref("Station")}};
        fields.update(extra);
        return Object(name, {Component("Garage.FTUEManager", fields)});
    }

    /// Loads the world with these zones and flows (the ad controller lists
    /// the flows in order); zone levels as saved are set first.
    void LoadWorld(std::vector<Json> zones, std::vector<Json> flows, std::vector<Json> more = {}) {
        auto visitCam = [](const std::string& id) {
            Json cam = Object(id, {Component("Engine.VirtualCamera", {{"priority", 0}})}, Json::array(), {0, 2, -4});
            cam["active"] = false;
            return Object(id + "Rig", Json::array(), {cam});
        };
        Json real = Object("CameraManager", {Component("Engine.Camera"), Component("Engine.CameraBrain"),
                                             Component("BriskTools.CameraManager.CameraManager")});
        real["tag"] = "MainCamera";
        Json listed = Json::array();
        for (const Json& f : flows) listed.push_back(Ref(f["id"]));
        std::vector<Json> objects = {
            Object("Vault", {Component("BriskTools.Vault.Vault", {{"items", {{{"$asset", "Money"}}}}})}),
            real,
            Object("MainCamera",
                   {Component("Engine.VirtualCamera"),
                    Component("BriskTools.CameraManager.ManagedVirtualCamera", {{"setCurrentAtAwake", true}})}),
            visitCam("camA"),
            visitCam("camB"),
            Object("Player", {Component("Garage.Samples.GaugesSample")}),
            Object("Cams", {Component("Garage.CameraFlowManager",
                                      {{"_cams", {Ref("camA"), Ref("camB")}}, {"_player", Ref("Player")}})}),
            Object("Lane", {Component("Garage.BaseLane")}),
            Object("Station", {Component("Garage.PassThroughStation", {{"_lanes", {Ref("Lane")}}})}),
            Object("Ads", {Component("Garage.AdsController", {{"_worldFTUEManagers", listed}})}),
            // The zone that opens the worlds screen: its trigger is on only once the world is seen through.
            Object("WorldZone", {Component("Garage.WorldZone", {{"_trigger", Ref("WorldZoneTrigger")}})},
                   {Object("WorldZoneTrigger", {Component("Garage.TriggerEvent")})}),
            Object("World", {Component("Garage.WorldLevel", {{"_saveData", {{"$asset", "WorldSave"}}},
                                                             {"_defaultCurrency", {{"$asset", "Money"}}},
                                                             {"_playerAccount", {{"<Id>k__BackingField", "Me"}}},
                                                             {"_worldButton", Ref("WorldZone")}})}),
        };
        for (auto& z : zones) objects.push_back(z);
        for (auto& f : flows) objects.push_back(f);
        for (auto& m : more) objects.push_back(m);
        Load(objects);
        Frame();  // the flows start
    }

    Garage::FTUEManager& Manager(const std::string& name) { return Find<Garage::FTUEManager>(name); }
    UnlockZone& ZoneNamed(const std::string& name) { return Find<UnlockZone>(name); }
    bool Shown(const std::string& zone) { return ZoneNamed(zone).IsActive(); }
    int WorldLevel() { return Garage::WorldLevel::Instance()->CurrentLevel(); }
    void Money(float amount) { Garage::WorldLevel::Instance()->PlayerAccount()->Store(0, amount); }
    bool WorldZoneOpen() { return Find<Engine::Transform>("WorldZoneTrigger").GetObject().ActiveSelf(); }
    void OpenStation() { Find<Garage::BaseLane>("Lane").IsActive = true; }
    Garage::CameraFlowManager& Cams() { return *Garage::CameraFlowManager::Existing(); }
    /// Writes a zone's saved level the way a level-up does, for the next load.
    void SaveLevels(std::vector<std::pair<std::string, int>> levels) {
        std::string records;
        for (auto& [id, level] : levels)
            records += std::string(records.empty() ? "" : ",") + R"({"Id":")" + id + R"(","IsLocked":false,"Level":)" +
                       std::to_string(level) + "}";
        WriteFile(data / "SaveZone.save", R"({"zoneSaveDatas":[)" + records + "]}");
    }
};

}  // namespace GameTests
