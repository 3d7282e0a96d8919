#pragma once
// ToolBench: a bench beside a lane that lends its tool to one character at a
// time. Each kind of bench sets the tool type it lends when it is created;
// the character maps that type to the state it enters.
#include <string>

#include "engine/scene/component.h"
#include "game/characters/character_controller.h"

namespace Garage::Tools {

class ToolBench : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ToolBench>& type);

    /// The bench object's name without "ToolBench" ("SpongeToolBench" gives "Sponge").
    std::string ToolName() const;

    CharacterController::EToolType ToolType = CharacterController::EToolType::NoTool;
};

}  // namespace Garage::Tools
