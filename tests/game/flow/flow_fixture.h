/*
 * Composes scenes as JSON and loads them through the engine's own scene loader. Small builders
 * nest into larger ones: Component and Ref feed Object, which the road, car and zone helpers fill
 * in. Load writes the finished objects to the content folder, restarts the run and steps frames
 * until they are in. Only then can Find return live components and Seconds move time on.
 */
#pragma once
// Roads, zones and cars written as a scene, for the car flow's tests: the
// same data path as shipped content.
#include <string>
#include <vector>

#include "engine/reflection/json.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/flow/cars/car.h"
#include "game/flow/roads/car_spline_controller.h"
#include "game/flow/roads/road.h"
#include "game/flow/zones/car_zone.h"
#include "tests/game/game_fixture.h"

namespace GameTests {

struct FlowFixture : GameFixture {
    using Json = Engine::Json;

    static Json Ref(const std::string& id) { return {{"$ref", id}}; }
    static Json Component(const std::string& type, Json fields = Json::object()) {
        return {{"type", type}, {"fields", std::move(fields)}};
    }
    // One string serves as both name and id, so Ref and Find reach the same object with the same
    // word.
    static Json Object(const std::string& id, Json components, Json children = Json::array(),
                       Engine::Vector3 position = {0, 0, 0}) {
        return {{"name", id},
                {"id", id},
                {"position", {position.x, position.y, position.z}},
                {"components", std::move(components)},
                {"children", std::move(children)}};
    }
    /// A straight road toward -X (the way cars travel) from x = from.
    static Json RoadObject(const std::string& id, float from, float length, float z = 0) {
        return Object(id, {Component("Engine.Spline"), Component("Garage.Road", {{"_spline", Ref(id)}})},
                      {Object(id + "Start", Json::array(), Json::array(), {from, 0, z}),
                       Object(id + "End", Json::array(), Json::array(), {from - length, 0, z})});
    }
    // The length goes to both the collider and the spline controller, so the car's body and the
    // spacing on the road agree.
    static Json CarObject(const std::string& id, float length = 4, float speed = 2, Json extra = Json::array()) {
        Json components = {Component("Engine.BoxCollider", {{"size", {1.6, 1.4, length}}}),
                           Component("Garage.Car", {{"_collider", Ref(id)}}),
                           Component("Garage.CarSplineController", {{"Speed", speed}, {"Length", length}})};
        for (auto& c : extra) components.push_back(c);
        return Object(id, components);
    }
    static Json ZoneObject(const std::string& id, const std::string& road, const std::string& next = "") {
        Json fields = {{"_insideRoad", Ref(road)}};
        // Without a next zone the field is left out, which makes this an end zone.
        if (!next.empty()) fields["_nextCarZone"] = Ref(next);
        return Object(id, {Component("Garage.CarZone", fields)});
    }

    /// Writes the objects as a scene, starts a run and loads it.
    Engine::Scene* Load(const std::vector<Json>& objects) {
        Json scene = Json::object();
        scene["objects"] = objects;
        WriteFile(content / "scenes" / "Flow.json", scene.dump());
        Restart();
        auto op = rt->Scenes().LoadAdditive("Flow");
        for (int i = 0; i < 3 && !op->done; ++i) Frame();
        // Any error logged while loading fails the test, even if the scene itself arrives.
        for (const std::string& e : Errors()) ADD_FAILURE() << e;
        return op->failed ? nullptr : op->scene;
    }
    template <class T>
    T& Find(const std::string& name) {
        std::vector<T*> all;
        // The flag includes inactive objects, so tests can look up things that are currently
        // hidden.
        rt->Scenes().FindObjectsOfType(all, true);
        for (T* t : all)
            if (t->GetObject().Name() == name) return *t;
        ADD_FAILURE() << "no " << name;
        // A reference cannot be empty, so a wrong name ends the whole test program after reporting
        // it.
        std::abort();
    }
    // Runs at 60 frames a second, rounded to the nearest frame: 0.2 s gives 12 frames.
    void Seconds(float s) { Frame(static_cast<int>(s * 60 + 0.5f)); }
};

}  // namespace GameTests
