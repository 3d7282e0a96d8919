#pragma once
// The tap-timing ring written as a scene object, for the tests of the ring
// and of the game the player plays on it.
#include <string>

#include "tests/game/flow/flow_fixture.h"

namespace GameTests {

/// A ring "ring" of n targets "t0".."tN", each a transform with a nut and a
/// socket sprite, and its cursor "cursor" with the disc "cursorDisc".
inline Engine::Json TapRing(int n) {
    using F = FlowFixture;
    Engine::Json targets = Engine::Json::array(), children = Engine::Json::array();
    auto shape = [](const std::string& id, const std::string& type) { return F::Object(id, {F::Component(type)}); };
    for (int j = 0; j < n; ++j) {
        std::string k = "t" + std::to_string(j);
        targets.push_back({{"Target", F::Ref(k)}, {"TargetSprite", F::Ref(k + "nut")}, {"TargetBG", F::Ref(k + "bg")}});
        children.push_back(
            F::Object(k, Engine::Json::array(),
                      {shape(k + "nut", "Engine.SpriteRenderer"), shape(k + "bg", "Engine.SpriteRenderer")}));
    }
    for (const char* id : {"ringBg", "ringInner"}) children.push_back(shape(id, "Engine.Disc"));
    children.push_back(shape("rim", "Engine.SpriteRenderer"));
    children.push_back(F::Object("cursor", Engine::Json::array(), {shape("cursorDisc", "Engine.Disc")}));
    children.push_back(F::Object("ringHand", Engine::Json::array()));
    return F::Object("ring",
                     {F::Component("Garage.TapTimingInteractionUI", {{"_targetStartColor", "#ffd84d"},
                                                                     {"_targetEndColor", "#5fdc6b"},
                                                                     {"_tapTargets", targets},
                                                                     {"_cursor", F::Ref("cursor")},
                                                                     {"_cursorDisc", F::Ref("cursorDisc")},
                                                                     {"_jante", F::Ref("rim")},
                                                                     {"_bgDisc", F::Ref("ringBg")},
                                                                     {"_innerDisc", F::Ref("ringInner")},
                                                                     {"_handTuto", F::Ref("ringHand")}})},
                     children);
}

}  // namespace GameTests
