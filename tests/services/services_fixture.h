#pragma once
// A game run with the SDK set up and fake services behind it.

#include <memory>

#include "tests/game/game_fixture.h"
#include "tests/services/fake_services.h"
#include "toolkit/core/patterns/before_scene_load.h"

namespace GameTests {

struct ServicesFixture : GameFixture {
    std::unique_ptr<FakeServices> services;

    /// A new run on the same folders, with fresh fake services.
    Engine::Runtime& StartRun() {
        services.reset();
        Restart();
        services = std::make_unique<FakeServices>();
        BriskTools::Core::DesignPatterns::OnBeforeSceneLoad();
        return *rt;
    }
    ~ServicesFixture() override {
        services.reset();
        rt.reset();
    }
};

}  // namespace GameTests
