#pragma once
// SceneRules: what a loaded scene must hold for the game's logic to work,
// which would otherwise stall or misbehave without a word. Each problem is
// one line naming the scene, the object's path and the field.
#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace Garage {

/// Adds a line to `errors` for each broken rule in `scene` (named `name`).
void CheckSceneRules(const std::string& name, Engine::Scene& scene, std::vector<std::string>& errors);

}  // namespace Garage
