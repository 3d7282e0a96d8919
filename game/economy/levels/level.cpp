/*
 * Holds what kinds of level share: field registration, switching a level's root objects, and
 * cleaning the names of copies.
 */
#include "game/economy/levels/level.h"

namespace BriskTools::LevelManager::Levels {

void Level::Describe(Engine::TypeBuilder<Level>& type) {
    type.Name("BriskTools.LevelManager.Levels.Level").Base<Engine::Component>();
    type.Field("RootGameObjects", &Level::RootGameObjects);
}

void Level::SetActive(bool value) {
    // Empty references are skipped; the state is recorded even when no object was switched.
    for (const Engine::Ref<Engine::SceneObject>& o : RootGameObjects)
        if (o) o->SetActive(value);
    _isActivated = value;
}

void LevelData::Describe(Engine::TypeBuilder<LevelData>& type) {
    type.Name("BriskTools.LevelManager.Levels.LevelData").Base<Engine::Asset>();
    type.Field("m_useCustomID", &LevelData::m_useCustomID).Field("m_id", &LevelData::m_id);
}

std::string WithoutCloneMark(std::string name) {
    static constexpr std::string_view mark = "(Clone)";
    // Searches from the front again until no mark is left: "City(Clone)(Clone)" becomes "City".
    for (size_t at = name.find(mark); at != std::string::npos; at = name.find(mark)) name.erase(at, mark.size());
    return name;
}

}  // namespace BriskTools::LevelManager::Levels
