#pragma once
// Level sequences map a level index to the level data to load for it: a list
// that loops from a reset index past its end, the same with a hub level for
// negative indexes, and loops of steps whose levels come in a seeded order.
// An index outside what the data can map logs an error and gives none.

#include <map>
#include <vector>

#include "game/economy/levels/level.h"
#include "game/economy/levels/scene_level.h"

namespace BriskTools::LevelManager::Levels::LevelSequences {

using SceneLevelDataList = std::vector<Engine::Ref<Scenes::SceneLevelData>>;

class LevelSequence : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<LevelSequence>& type);
    virtual Engine::Ref<LevelData> GetLevel(int _index) = 0;
    /// A new list of the entries that are scene level data.
    virtual SceneLevelDataList GetSceneLevelsData() = 0;
};

/// Entries 0 .. n-1, then entries m_resetIndex .. n-1 over and over.
class LevelSequenceByLoop : public LevelSequence {
public:
    static void Describe(Engine::TypeBuilder<LevelSequenceByLoop>& type);
    Engine::Ref<LevelData> GetLevel(int _index) override;
    SceneLevelDataList GetSceneLevelsData() override;
    int NbLevels() const { return static_cast<int>(m_levelsData.size()); }
    int MaxIndex() const { return NbLevels() - 1; }

    std::vector<Engine::Ref<LevelData>> m_levelsData;
    int m_resetIndex = 0;
};

/// The loop, with m_hubData for every negative index.
class LevelSequenceByLoopAndHub final : public LevelSequenceByLoop {
public:
    static void Describe(Engine::TypeBuilder<LevelSequenceByLoopAndHub>& type);
    Engine::Ref<LevelData> GetLevel(int _index) override;
    SceneLevelDataList GetSceneLevelsData() override;

    Engine::Ref<LevelData> m_hubData;
};

class LevelSequenceByLoopAndStep final : public LevelSequence {
public:
    struct Step {
        static void Describe(Engine::TypeBuilder<Step>& type);
        int LevelCount() const { return static_cast<int>(m_levels.size()); }
        Engine::Ref<LevelData> GetLevel(int position) const;
        /// The step's levels in the order of pass _index / count, at _index.
        Engine::Ref<LevelData> GetLevel(int _index, int _seed) const;
        std::vector<Engine::Ref<LevelData>> m_levels;
    };
    struct Loop {
        static void Describe(Engine::TypeBuilder<Loop>& type);
        int LevelMin() const { return m_levelMin; }
        int NumberOfStep() const { return static_cast<int>(m_steps.size()); }
        const Step& GetStep(int position) const { return m_steps.at(static_cast<size_t>(position)); }
        Engine::Ref<LevelData> GetLevel(int _index, int _seed) const;
        int m_levelMin = 0;
        std::vector<Step> m_steps;
    };

    static void Describe(Engine::TypeBuilder<LevelSequenceByLoopAndStep>& type);
    Engine::Ref<LevelData> GetLevel(int _index) override;
    SceneLevelDataList GetSceneLevelsData() override;
    /// The list in a seeded order whose first element stays first; one seed
    /// always gives the same order.
    static std::vector<Engine::Ref<LevelData>> ShuffleOrdered(const std::vector<Engine::Ref<LevelData>>& _list,
                                                              int _seed);

    Engine::Ref<LevelData> m_defaultlevel;
    int m_seed = 0;
    std::vector<Loop> m_loops;

private:
    std::map<int, Engine::Ref<LevelData>> m_cachedLevels;
    Engine::Ref<LevelData> m_cachedLevel;
};

}  // namespace BriskTools::LevelManager::Levels::LevelSequences
