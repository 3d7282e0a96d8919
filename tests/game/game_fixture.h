#pragma once
// A run on a temporary data and content folder with every game type known.

#include "game/game_types.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace GameTests {

struct GameFixture : ToolkitTests::RunFixture {
    GameFixture() { Garage::RegisterGameTypes(); }
};

}  // namespace GameTests
