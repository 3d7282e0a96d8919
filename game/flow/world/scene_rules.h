#pragma once
// SceneRules: what a loaded scene must hold for the game's logic to work,
// which would otherwise stall or misbehave without a word. Each problem is
// one line naming the scene, the object's path and the field.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace Garage {

/// Adds a line to `errors` for each broken rule in `scene` (named `name`).
void CheckSceneRules(const std::string& name, Engine::Scene& scene, std::vector<std::string>& errors);

/// What each world keeps to itself: the ids of its accounts, its flows'
/// names (their preference keys), its save file and its tutorials' names
/// (their once-per-install keys). Gathered world by world; two worlds that
/// share one would read and write each other's progress.
class WorldNames {
public:
    /// Takes the names of `scene` when it is a world (it has a WorldLevel).
    void Collect(const std::string& name, Engine::Scene& scene);
    /// Adds a line to `errors` for each name two worlds share.
    void Check(std::vector<std::string>& errors) const;

private:
    std::map<std::string, std::set<std::string>> worldsByName_;
};

}  // namespace Garage
