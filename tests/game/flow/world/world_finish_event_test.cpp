// The world's finish event on the event bus: one instance a run, also when
// bound by its description.
#include <gtest/gtest.h>

#include "engine/reflection/type_info.h"
#include "engine/runtime.h"
#include "game/flow/world/world_level.h"
#include "game/game_types.h"

TEST(WorldFinishEvent, EveryRequestGetsTheRunsOneInstance) {
    Garage::RegisterGameTypes();
    Engine::Runtime rt({});
    using BriskTools::Core::DesignPatterns::EventBus;
    auto& finish = EventBus::Get<Garage::WorldLevel::OnFinish>();
    EXPECT_EQ(&EventBus::Get<Garage::WorldLevel::OnFinish>(), &finish);
    EXPECT_EQ(EventBus::eventBusHub().Bind(Engine::TypeOf<Garage::WorldLevel::OnFinish>()), &finish);
}
