#pragma once
// The two halves of a level of the level manager: LevelData, the asset that
// describes a level and brings it into the game, and Level, the component at
// the root of the level's objects once they exist. The manager works on
// run-time copies of level data, one per load.

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/callback.h"

namespace BriskTools::LevelManager::Levels {

class LevelData;

/// Root of a level's objects; a kind of level derives from it.
class Level : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Level>& type);

    /// Switches each root object, in order, then records the state.
    virtual void SetActive(bool value);

    Engine::Ref<LevelData> GetLevelData() const { return _levelData; }
    void SetLevelData(LevelData* data) { _levelData = data; }
    bool IsActivated() const { return _isActivated; }

    /// The objects switched on and off with the level.
    std::vector<Engine::Ref<Engine::SceneObject>> RootGameObjects;

protected:
    Level() = default;

private:
    Engine::Ref<LevelData> _levelData;
    bool _isActivated = false;
};

using ProgressCallback = Engine::Callback<float>;
using FinishCallback = Engine::Callback<>;
/// Receives the unloaded level's Id.
using UnloadCallback = Engine::Callback<const std::string&>;

/// Describes one level and knows how to load and unload it.
class LevelData : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<LevelData>& type);

    /// The custom id when one is set, else the asset's name.
    std::string Id() const { return m_useCustomID ? m_id : Name(); }
    Engine::Ref<Level> GetLevel() const { return _level; }
    void SetLevel(Level* level) { _level = level; }

    virtual void Load(ProgressCallback onProgressLoad, FinishCallback onFinishLoad, bool autoActive) = 0;
    virtual void Unload(UnloadCallback onFinishUnload) = 0;
    void LoadLevel(ProgressCallback onProgressLoad, FinishCallback onFinishLoad, bool autoActive) {
        Load(std::move(onProgressLoad), std::move(onFinishLoad), autoActive);
    }
    void UnloadLevel(UnloadCallback onFinishUnload) { Unload(std::move(onFinishUnload)); }

    bool m_useCustomID = false;
    std::string m_id;

private:
    Engine::Ref<Level> _level;
};

/// The name without the engine's "(Clone)" mark, so names built from it match.
std::string WithoutCloneMark(std::string name);

}  // namespace BriskTools::LevelManager::Levels
