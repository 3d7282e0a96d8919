#pragma once
// Curve points written as scene objects, for the curve components' tests.
#include <string>
#include <vector>

#include "tests/game/flow/flow_fixture.h"

namespace GameTests {

struct CurveFixture : FlowFixture {
    /// A curve point with handles at the given offsets from it, named id
    /// followed by A and B.
    static Json Point(const std::string& id, Engine::Vector3 at, std::vector<Engine::Vector3> handles = {},
                      Json fields = {}) {
        Json children = Json::array();
        for (size_t i = 0; i < handles.size(); ++i)
            children.push_back(
                Object(id + (i == 0 ? "A" : "B"), {Component("Curve.CurveHandle")}, Json::array(), handles[i]));
        return Object(id, {Component("Curve.CurvePoint", fields.is_null() ? Json::object() : fields)}, children, at);
    }
    static Json Handle(const std::string& id, Engine::Vector3 at) {
        return Object(id, {Component("Curve.CurveHandle")}, Json::array(), at);
    }
    Engine::Transform& At(const std::string& name) { return Find<Engine::Transform>(name); }
};

}  // namespace GameTests
