/*
 * Turns a level index into level data in three ways: a list with a looping tail, the same with a
 * hub for negative indices, and loops of steps whose levels are shuffled by seed. The manager asks
 * GetLevel for both loading and unloading, so an index has to give the same level each time. The
 * shuffled kind therefore derives its order from the seed and the index alone and caches results
 * by index. Failures are logged through OutOfRange and give null, while GetSceneLevelsData gathers
 * just the entries that are scene levels.
 */
#include "game/economy/levels/level_sequence.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace BriskTools::LevelManager::Levels::LevelSequences {

namespace {

// Returns null so that callers can log and leave in one statement.
Engine::Ref<LevelData> OutOfRange(const Engine::Asset& sequence, int index) {
    Engine::Log::Error("{0}: no level for index {1}", sequence.Name(), index);
    return nullptr;
}

// The cast drops both empty references and levels of other kinds; the order of the rest is kept.
void AddSceneLevels(const std::vector<Engine::Ref<LevelData>>& levels, SceneLevelDataList& out) {
    for (const Engine::Ref<LevelData>& level : levels)
        if (auto* scene = dynamic_cast<Scenes::SceneLevelData*>(level.Get())) out.emplace_back(scene);
}

}  // namespace

void LevelSequence::Describe(Engine::TypeBuilder<LevelSequence>& type) {
    type.Name("BriskTools.LevelManager.Levels.LevelSequences.LevelSequence").Base<Engine::Asset>();
}

void LevelSequenceByLoop::Describe(Engine::TypeBuilder<LevelSequenceByLoop>& type) {
    type.Name("BriskTools.LevelManager.Levels.LevelSequences.LevelSequenceByLoop").Base<LevelSequence>();
    type.Field("m_levelsData", &LevelSequenceByLoop::m_levelsData)
        .Field("m_resetIndex", &LevelSequenceByLoop::m_resetIndex);
}

Engine::Ref<LevelData> LevelSequenceByLoop::GetLevel(int _index) {
    const int n = NbLevels(), r = m_resetIndex;
    // Requiring r below n also rejects an empty list and keeps n - r at 1 or more, so the
    // remainder below never divides by zero.
    if (_index < 0 || r < 0 || r >= n) return OutOfRange(*this, _index);
    // The first n indices are taken in order, then the tail from r repeats. With n = 5 and r = 2,
    // index 4 gives position 4, 5 gives 2, 7 gives 4 and 8 gives 2 again.
    const int position = _index < n ? _index : r + (_index - n) % (n - r);
    return m_levelsData[static_cast<size_t>(position)];
}

SceneLevelDataList LevelSequenceByLoop::GetSceneLevelsData() {
    SceneLevelDataList out;
    AddSceneLevels(m_levelsData, out);
    return out;
}

void LevelSequenceByLoopAndHub::Describe(Engine::TypeBuilder<LevelSequenceByLoopAndHub>& type) {
    type.Name("BriskTools.LevelManager.Levels.LevelSequences.LevelSequenceByLoopAndHub").Base<LevelSequenceByLoop>();
    type.Field("m_hubData", &LevelSequenceByLoopAndHub::m_hubData);
}

Engine::Ref<LevelData> LevelSequenceByLoopAndHub::GetLevel(int _index) {
    // Negative indices are caught here, before the base method would reject them as out of range.
    return _index < 0 ? m_hubData : LevelSequenceByLoop::GetLevel(_index);
}

SceneLevelDataList LevelSequenceByLoopAndHub::GetSceneLevelsData() {
    SceneLevelDataList out = LevelSequenceByLoop::GetSceneLevelsData();
    // The hub comes last; an unset hub is skipped by the cast.
    AddSceneLevels({m_hubData}, out);
    return out;
}

void LevelSequenceByLoopAndStep::Step::Describe(Engine::TypeBuilder<Step>& type) {
    type.Name("BriskTools.LevelManager.Levels.LevelSequences.LevelSequenceByLoopAndStep.Step");
    type.Field("m_levels", &Step::m_levels);
}

void LevelSequenceByLoopAndStep::Loop::Describe(Engine::TypeBuilder<Loop>& type) {
    type.Name("BriskTools.LevelManager.Levels.LevelSequences.LevelSequenceByLoopAndStep.Loop");
    type.Field("m_levelMin", &Loop::m_levelMin).Field("m_steps", &Loop::m_steps);
}

void LevelSequenceByLoopAndStep::Describe(Engine::TypeBuilder<LevelSequenceByLoopAndStep>& type) {
    type.Name("BriskTools.LevelManager.Levels.LevelSequences.LevelSequenceByLoopAndStep").Base<LevelSequence>();
    type.Field("m_defaultlevel", &LevelSequenceByLoopAndStep::m_defaultlevel)
        .Field("m_seed", &LevelSequenceByLoopAndStep::m_seed)
        .Field("m_loops", &LevelSequenceByLoopAndStep::m_loops);
}

Engine::Ref<LevelData> LevelSequenceByLoopAndStep::Step::GetLevel(int position) const {
    if (position < 0 || position >= LevelCount()) return nullptr;
    return m_levels[static_cast<size_t>(position)];
}

// Every k indices form one pass through the step's levels, each pass with its own shuffle. With 3
// levels and seed 10, index 7 falls in pass 2, uses seed 12 and takes position 1 of that order.
Engine::Ref<LevelData> LevelSequenceByLoopAndStep::Step::GetLevel(int _index, int _seed) const {
    const int k = LevelCount();
    if (k == 0) return nullptr;
    // The seed of a pass wraps as the index grows, rather than overflowing.
    const auto passSeed = static_cast<int>(static_cast<uint32_t>(_seed) + static_cast<uint32_t>(_index / k));
    // In C++ the remainder of a negative index is negative, so k is added and the remainder taken
    // again: with k = 3, index -1 gives position 2.
    return ShuffleOrdered(m_levels, passSeed)[static_cast<size_t>(((_index % k) + k) % k)];
}

// Expects _index to be at least m_levelMin, which the sequence's GetLevel sees to; a lower one
// could give a negative step.
Engine::Ref<LevelData> LevelSequenceByLoopAndStep::Loop::GetLevel(int _index, int _seed) const {
    if (m_steps.empty()) return nullptr;
    // Steps take turns from m_levelMin on: with a minimum of 10 and 3 steps, index 14 uses step 1.
    // The 64-bit difference cannot overflow. The step then receives the full index, not the
    // distance from the minimum.
    const int64_t step = (static_cast<int64_t>(_index) - m_levelMin) % NumberOfStep();
    return GetStep(static_cast<int>(step)).GetLevel(_index, _seed);
}

Engine::Ref<LevelData> LevelSequenceByLoopAndStep::GetLevel(int _index) {
    if (auto it = m_cachedLevels.find(_index); it != m_cachedLevels.end()) return m_cachedLevel = it->second;
    // Searched from the last loop back, so the loops must stand in order of rising minimum. With
    // minimums 0, 10 and 20, index 14 skips the third loop and uses the second.
    for (auto loop = m_loops.rbegin(); loop != m_loops.rend(); ++loop) {
        if (loop->LevelMin() > _index) continue;
        Engine::Ref<LevelData> level = loop->GetLevel(_index, m_seed);
        // A missing level is not cached, so the next request looks it up and logs again.
        if (!level) return OutOfRange(*this, _index);
        m_cachedLevels[_index] = level;
        return m_cachedLevel = level;
    }
    if (m_loops.empty()) return m_defaultlevel;
    // Below every loop: raised by whole rounds of the first loop's steps.
    const Loop& first = m_loops.front();
    if (first.NumberOfStep() == 0) return OutOfRange(*this, _index);
    const int64_t steps = first.NumberOfStep();
    // Rounds up to the fewest whole rounds that reach the minimum. With a minimum of 10, 3 steps
    // and index 2, that is (8 + 2) / 3 = 3 rounds, which raises the index to 11.
    const int64_t rounds = (static_cast<int64_t>(first.LevelMin()) - _index + steps - 1) / steps;
    const auto raised = static_cast<int>(_index + rounds * steps);  // in [LevelMin, LevelMin + steps)
    Engine::Ref<LevelData> level = first.GetLevel(raised, m_seed);
    if (!level) return OutOfRange(*this, _index);
    m_cachedLevels.emplace(raised, level);
    return m_cachedLevel = level;
}

SceneLevelDataList LevelSequenceByLoopAndStep::GetSceneLevelsData() {
    SceneLevelDataList out;
    // A level used by several steps is listed once for each of them.
    for (const Loop& loop : m_loops)
        for (const Step& step : loop.m_steps) AddSceneLevels(step.m_levels, out);
    return out;
}

// The same list and seed give the same order, with each entry used exactly once. The first entry
// stays in front; the others are picked by one draw, reduced to the number still left. For A, B,
// C, D and a draw of 7, 7 % 3 = 1 picks C, 7 % 2 = 1 picks D and B remains, which gives A, C, D,
// B.
std::vector<Engine::Ref<LevelData>> LevelSequenceByLoopAndStep::ShuffleOrdered(
    const std::vector<Engine::Ref<LevelData>>& _list, int _seed) {
    std::vector<Engine::Ref<LevelData>> copy = _list, result;
    // Needed before front(), which must not be called on an empty vector.
    if (copy.empty()) return result;
    Engine::Random random(static_cast<uint64_t>(static_cast<uint32_t>(_seed)));
    const uint32_t d = random.NextUInt() >> 1;  // one non-negative 31-bit draw
    result.push_back(copy.front());
    copy.erase(copy.begin());
    while (!copy.empty()) {
        const size_t at = d % copy.size();
        result.push_back(copy[at]);
        copy.erase(copy.begin() + static_cast<long>(at));
    }
    return result;
}

}  // namespace BriskTools::LevelManager::Levels::LevelSequences
