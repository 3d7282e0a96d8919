#pragma once
// A shipped world booted from the boot scene on a zone save of the test's
// own, as the world tests start: the world's name opens it, the save says
// what is bought and hired.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"
#include "tests/game/flow/flow_fixture.h"
#include "toolkit/core/patterns/before_scene_load.h"

namespace GameTests {

struct WorldFixture : FlowFixture {
    WorldFixture() { content = GARAGE_CONTENT_DIR; }

    void TearDown() override {
        Garage::GameManager::OpenAtStart("");
        for (const std::string& e : Errors()) ADD_FAILURE() << e;
    }

    /// Boots into `world` with that zone save; `prepare` runs once the save
    /// is written, before the boot scene loads.
    void Boot(const char* world, const std::string& zones, const std::function<void()>& prepare = {}) {
        Restart();
        WriteFile(data / "SaveZone.save", zones);
        if (prepare) prepare();
        BriskTools::Core::DesignPatterns::OnBeforeSceneLoad();
        Garage::GameManager::OpenAtStart(world);
        rt->Scenes().LoadBoot("Boot");
        for (int i = 0; i < 60 * 10 && !World(); ++i) Frame();
        ASSERT_NE(World(), nullptr) << world << " loads from the boot scene";
    }
    static Garage::WorldLevel* World() {
        auto* game = Garage::GameManager::Existing();
        return game ? game->CurrentWorld() : nullptr;
    }
    void Play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Frame();
    }
};

/// A zone save in which each named zone stands at its level.
inline std::string Bought(const std::vector<std::pair<std::string, int>>& zones) {
    std::string out = R"({"zoneSaveDatas": [)";
    for (size_t i = 0; i < zones.size(); ++i)
        out += (i ? ", " : "") + std::string(R"({"Id": ")") + zones[i].first + R"(", "Level": )" +
               std::to_string(zones[i].second) + "}";
    return out + "]}";
}

}  // namespace GameTests
