#pragma once
// Characters built in code on a solid floor: a root with its collider, mover
// and controller, and a "States" child with the machine and the
// empty-handed state, as the shipped templates lay them out.
#include <string>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/characters/character_controller.h"
#include "game/characters/movers/ai_mover.h"
#include "game/characters/movers/character_mover.h"
#include "game/characters/states/no_tool_state.h"
#include "tests/game/game_fixture.h"
#include "toolkit/characters/character_state_manager.h"

namespace GameTests {

struct CharacterFixture : GameFixture {
    using Machine = BriskTools::CharacterController::Scripts::Runtime::CharacterStateManager;

    CharacterFixture() {
        Restart();
        auto& floor = Engine::SceneObject::Create("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<Engine::BoxCollider>().SetSize({80, 1, 80});
    }

    /// A character of type C walking by capsule (the player's way) or by
    /// agent (a worker's), standing at position.
    template <class C, class State = Garage::CharacterStates::NoToolState>
    C& Make(const std::string& name, Engine::Vector3 position, bool byAgent = false) {
        auto& root = Engine::SceneObject::Create(name);
        root.GetTransform().SetPosition(position);
        if (byAgent) {
            root.AddComponent<Engine::NavMeshAgent>();
            root.AddComponent<Garage::AIMover>();
        } else {
            root.AddComponent<Engine::CharacterMover>();
            root.AddComponent<Garage::CharacterMover>();
        }
        auto& character = root.AddComponent<C>();
        auto& states = Engine::SceneObject::Create("States", &root.GetTransform());
        auto& machine = states.AddComponent<Machine>();
        auto& initial = states.AddComponent<State>();
        character._characterStateManager = &machine;
        machine.currentState = &initial;
        return character;
    }
    static Machine& MachineOf(Garage::CharacterController& c) { return *c.GetCharacterStateManager(); }
    static Engine::Vector3 Where(Garage::CharacterController& c) { return c.GetTransform().Position(); }
};

}  // namespace GameTests
