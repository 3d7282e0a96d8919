#pragma once
// LevelManager: loads and unloads the levels of one level sequence by index.
// It stands in the boot scene. Each load copies the sequence entry, keeps the
// copy in its list of loaded levels and asks the copy to load itself; the
// copy reports back once its level exists and becomes the active level data.
// With autoUnload the active level is unloaded first, so that one world at a
// time is loaded beside the boot scene.
//
// The manager keeps no "loading" state: it neither refuses nor queues a
// request that comes while another runs, so callers guard against overlaps.

#include <string>
#include <vector>

#include "game/economy/levels/level.h"
#include "game/economy/levels/level_sequence.h"
#include "toolkit/core/patterns/singleton.h"

namespace BriskTools::LevelManager {

/// One load request, as it was asked for.
struct sLoadingLevelInfos {
    int _index = -1;  // -1 for a request by level data
    bool _autoActive = true;
    Levels::FinishCallback _onStartLoad;
    Levels::ProgressCallback _onProgressLoad;
    Levels::FinishCallback _onFinishLoad;
};

class LevelManager final : public Core::DesignPatterns::Singleton<LevelManager> {
public:
    static constexpr Core::DesignPatterns::SingletonAttribute kSingletonAttribute{
        Core::DesignPatterns::DontDestroyOnLoadMode::Disable, Core::DesignPatterns::MultipleInstanceMode::Ignore,
        Core::DesignPatterns::AutoCreateMode::Disable, Core::DesignPatterns::DestroyMode::SceneObject};
    static void Describe(Engine::TypeBuilder<LevelManager>& type);

    using LevelDataRef = Engine::Ref<Levels::LevelData>;

    /// Loads the sequence entry at _index. With autoUnload and an active
    /// level, that level is unloaded first and the start callback runs after.
    void LoadLevel(int _index, Levels::FinishCallback _onStartLoad, Levels::ProgressCallback _onProgressLoad,
                   Levels::FinishCallback _onFinishLoad, bool _autoUnload, bool _autoActive);
    /// The same with a level data of its own; autoUnload unloads the active level.
    void LoadLevel(Levels::LevelData& _levelData, Levels::FinishCallback _onStartLoad,
                   Levels::ProgressCallback _onProgressLoad, Levels::FinishCallback _onFinishLoad, bool _autoUnload,
                   bool _autoActive);
    /// The second half of a load: start callback, copy, list, load.
    void AddLevel(const sLoadingLevelInfos& info, Levels::LevelData* levelData);

    /// Unloads the loaded copy with the same Id. One that matches no copy is
    /// a caller's error: logged, and nothing is unloaded.
    void Unload(const Levels::LevelData& _levelData, Levels::UnloadCallback _onFinishUnload);
    void Unload(int _index, Levels::UnloadCallback _onFinishUnload);
    /// Unloads every copy, one after another, then calls back once.
    void UnloadAllLevels(Levels::FinishCallback _onFinishUnload);

    /// The level of the active copy, or null once that copy is gone.
    Levels::Level* ActiveLevel() const;
    template <class T>
    T* GetActiveLevel() const {
        return dynamic_cast<T*>(ActiveLevel());
    }
    Levels::LevelData* ActiveLevelData() const { return m_activeLevelData.Get(); }
    void SetActiveLevelData(Levels::LevelData* data) { m_activeLevelData = data; }
    template <class T>
    T* GetActiveLevelData() const {
        return dynamic_cast<T*>(ActiveLevelData());
    }

    Levels::LevelSequences::LevelSequence* LevelSequence() const { return m_levelSequence.Get(); }
    Levels::LevelSequences::LevelSequence* GetLevelSequence() const { return m_levelSequence.Get(); }
    void SetLevelSequence(Levels::LevelSequences::LevelSequence* sequence) { m_levelSequence = sequence; }

    const std::vector<LevelDataRef>& GetAllLoadedLevelData() const { return m_loadedLevels; }
    /// The copy at that list position; null, logged, outside the list.
    Levels::LevelData* GetLoadedLevelDataAt(int position) const;
    /// Load requests made so far, whatever was unloaded since.
    int LoadedLevelDataCount() const { return static_cast<int>(m_loadingLevelsInfo.size()); }
    /// Where template levels are made.
    Engine::Transform& TemplatesTransform() const;

    static void SLoadLevel(int _index, Levels::FinishCallback _onStartLoad, Levels::ProgressCallback _onProgressLoad,
                           Levels::FinishCallback _onFinishLoad, bool _autoUnload, bool _autoActive);
    static void SLoadLevel(Levels::LevelData& _levelData, Levels::FinishCallback _onStartLoad,
                           Levels::ProgressCallback _onProgressLoad, Levels::FinishCallback _onFinishLoad,
                           bool _autoUnload);
    static void SUnload(int _index, Levels::UnloadCallback _onFinishUnload);
    static void SUnload(const Levels::LevelData& _levelData, Levels::UnloadCallback _onFinishUnload);

private:
    Levels::LevelData* LoadedActiveLevelData() const;
    void UnloadCopy(Levels::LevelData& copy, bool logIt, Levels::UnloadCallback _onFinishUnload);
    void DestroyCopy(Levels::LevelData& copy);
    static Engine::Routine DiscardAtFrameEnd(LevelDataRef copy);

    Engine::Ref<Levels::LevelSequences::LevelSequence> m_levelSequence;
    bool m_useCustomTemplatesParent = false;
    Engine::Ref<Engine::Transform> m_templatesParent;

    std::vector<LevelDataRef> m_loadedLevels;
    std::vector<sLoadingLevelInfos> m_loadingLevelsInfo;
    LevelDataRef m_activeLevelData;
};

}  // namespace BriskTools::LevelManager
