/*
 * Loads levels as run-time copies and tracks them in m_loadedLevels until their unload ends. A
 * load goes through LoadLevel, an unload of the active copy if asked for, and AddLevel, which
 * makes the copy and starts it. The unload calls find a copy by Id and meet in UnloadCopy, which
 * removes it from the list, has it discarded and only then calls back. That order matters, because
 * both a following load and UnloadAllLevels continue from the callback and read the list again.
 */
#include "game/economy/levels/level_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scheduling/routine.h"

namespace BriskTools::LevelManager {

using Levels::LevelData;

void LevelManager::Describe(Engine::TypeBuilder<LevelManager>& type) {
    type.Name("BriskTools.LevelManager.LevelManager").Base<Singleton<LevelManager>>();
    type.Field("m_levelSequence", &LevelManager::m_levelSequence)
        .Field("m_useCustomTemplatesParent", &LevelManager::m_useCustomTemplatesParent)
        .Field("m_templatesParent", &LevelManager::m_templatesParent);
}

void LevelManager::LoadLevel(int _index, Levels::FinishCallback _onStartLoad, Levels::ProgressCallback _onProgressLoad,
                             Levels::FinishCallback _onFinishLoad, bool _autoUnload, bool _autoActive) {
    // The request is held by value, since with an unload in front AddLevel may run long after this
    // call has returned.
    sLoadingLevelInfos info{_index, _autoActive, std::move(_onStartLoad), std::move(_onProgressLoad),
                            std::move(_onFinishLoad)};
    // Recorded before anything is loaded, and not taken out by an unload; LoadedLevelDataCount is
    // the size of this list.
    m_loadingLevelsInfo.push_back(info);
    if (LevelData* active = LoadedActiveLevelData(); active && _autoUnload) {
        Unload(*active, {this, [this, info](const std::string&) { AddLevel(info, nullptr); }});
        return;
    }
    AddLevel(info, nullptr);
}

void LevelManager::LoadLevel(LevelData& _levelData, Levels::FinishCallback _onStartLoad,
                             Levels::ProgressCallback _onProgressLoad, Levels::FinishCallback _onFinishLoad,
                             bool _autoUnload, bool _autoActive) {
    sLoadingLevelInfos info{-1, _autoActive, std::move(_onStartLoad), std::move(_onProgressLoad),
                            std::move(_onFinishLoad)};
    m_loadingLevelsInfo.push_back(info);
    // The asset may be gone by the time the unload ends, so the callback holds a reference and
    // tests it. Passing null on would make AddLevel look up index -1, which a sequence with a hub
    // answers with the hub.
    Engine::Ref<LevelData> data(&_levelData);
    if (LevelData* active = LoadedActiveLevelData(); active && _autoUnload) {
        Unload(*active, {this, [this, info, data](const std::string&) {
                             if (data) AddLevel(info, data.Get());
                         }});
        return;
    }
    AddLevel(info, &_levelData);
}

void LevelManager::AddLevel(const sLoadingLevelInfos& info, LevelData* levelData) {
    // Runs before the level is looked up, so a start callback is no proof that a level was found.
    info._onStartLoad();
    if (!m_levelSequence) return;
    if (!levelData) levelData = m_levelSequence->GetLevel(info._index).Get();
    if (!levelData) return;
    // The sequence entry itself stays untouched, and the same entry can be loaded more than once,
    // each time as its own copy.
    auto* copy = dynamic_cast<LevelData*>(levelData->Copy());
    if (!copy) return;
    // Without a custom id, Id() is the name. Cleaning it lets the copy of "City" answer to the Id
    // "City", which both Unload methods search for.
    copy->SetName(Levels::WithoutCloneMark(copy->Name()));
    // Listed before Load starts, so a load that finishes within the call already finds its copy in
    // the list.
    m_loadedLevels.emplace_back(copy);
    copy->Load(info._onProgressLoad, info._onFinishLoad, info._autoActive);
}

void LevelManager::Unload(const LevelData& _levelData, Levels::UnloadCallback _onFinishUnload) {
    const std::string id = _levelData.Id();
    // Compares Ids, not addresses, so either the sequence entry or its copy can be passed in.
    // Among several copies with one Id, the earliest in the list is taken.
    auto it = std::find_if(m_loadedLevels.begin(), m_loadedLevels.end(),
                           [&](const LevelDataRef& copy) { return copy && copy->Id() == id; });
    if (it == m_loadedLevels.end()) {
        Engine::Log::Error("LevelManager: no loaded level {0} to unload", id);
        return;
    }
    UnloadCopy(**it, false, std::move(_onFinishUnload));
}

void LevelManager::Unload(int _index, Levels::UnloadCallback _onFinishUnload) {
    // The index is turned into an entry by the sequence again, so any index that leads to the same
    // Id finds the same copy. With a looping sequence, that can be a different index from the one
    // it was loaded with.
    LevelData* entry = m_levelSequence ? m_levelSequence->GetLevel(_index).Get() : nullptr;
    if (!entry) {
        Engine::Log::Error("LevelManager: no level at index {0} to unload", _index);
        return;
    }
    const std::string id = entry->Id();
    auto it = std::find_if(m_loadedLevels.begin(), m_loadedLevels.end(),
                           [&](const LevelDataRef& copy) { return copy && copy->Id() == id; });
    if (it == m_loadedLevels.end()) {
        Engine::Log::Error("LevelManager: no loaded level {0} to unload", id);
        return;
    }
    UnloadCopy(**it, true, std::move(_onFinishUnload));
}

void LevelManager::UnloadCopy(LevelData& copy, bool logIt, Levels::UnloadCallback _onFinishUnload) {
    // The copy is removed by identity when its unload ends, so that another
    // change of the list meanwhile cannot make it take the wrong entry.
    LevelDataRef target(&copy);
    copy.Unload({this, [this, target, logIt, done = std::move(_onFinishUnload)](const std::string& id) {
                     auto it = std::find(m_loadedLevels.begin(), m_loadedLevels.end(), target);
                     if (it != m_loadedLevels.end()) {
                         // Logged before the erase, which makes the iterator invalid.
                         if (logIt && *it)
                             Engine::Log::Info("m_loadedLevels[{0}] = {1} ({2})", it - m_loadedLevels.begin(),
                                               (*it)->Name(), (*it)->Type().fullName);
                         m_loadedLevels.erase(it);
                     }
                     if (LevelData* c = target.Get()) DestroyCopy(*c);
                     // Called last, when the copy has left the list; UnloadAllLevels relies on
                     // this, or it would pick the same front entry again.
                     done(id);
                 }});
}

void LevelManager::DestroyCopy(LevelData& copy) {
    // Gone at the end of the frame, like a destroyed object.
    if (!StartRoutine(DiscardAtFrameEnd(LevelDataRef(&copy)))) Engine::Asset::Discard(&copy);
}

Engine::Routine LevelManager::DiscardAtFrameEnd(LevelDataRef copy) {
    co_await Engine::EndOfFrame();
    // Tested again after the wait, since the copy may have gone in the meantime.
    if (LevelData* c = copy.Get()) Engine::Asset::Discard(c);
}

// Each call takes the front entry and calls itself again from the unload callback, so two unloads
// of this chain never overlap. For a list of A, an empty reference and B, it unloads A, drops the
// empty one, unloads B, and then finds the list empty and calls back.
void LevelManager::UnloadAllLevels(Levels::FinishCallback _onFinishUnload) {
    if (m_loadedLevels.empty()) {
        _onFinishUnload();
        return;
    }
    LevelData* first = m_loadedLevels.front().Get();
    if (!first) {
        m_loadedLevels.erase(m_loadedLevels.begin());
        UnloadAllLevels(std::move(_onFinishUnload));
        return;
    }
    UnloadCopy(*first, false,
               {this, [this, done = std::move(_onFinishUnload)](const std::string&) { UnloadAllLevels(done); }});
}

LevelData* LevelManager::LoadedActiveLevelData() const {
    // An active copy already unloaded (and gone at the end of this frame)
    // leaves nothing to unload before the next load.
    LevelData* active = ActiveLevelData();
    const bool listed =
        std::find(m_loadedLevels.begin(), m_loadedLevels.end(), LevelDataRef(active)) != m_loadedLevels.end();
    // The null test is needed beside the search: with no active level, the search could match an
    // empty reference in the list.
    return active && listed ? active : nullptr;
}

Levels::Level* LevelManager::ActiveLevel() const {
    LevelData* data = ActiveLevelData();
    return data ? data->GetLevel().Get() : nullptr;
}

LevelData* LevelManager::GetLoadedLevelDataAt(int position) const {
    if (position < 0 || position >= static_cast<int>(m_loadedLevels.size())) {
        Engine::Log::Error("LevelManager: no loaded level at position {0}", position);
        return nullptr;
    }
    return m_loadedLevels[static_cast<size_t>(position)].Get();
}

// The custom parent counts only when the switch is on and the reference is set; otherwise
// templates go under the manager itself.
Engine::Transform& LevelManager::TemplatesTransform() const {
    if (m_useCustomTemplatesParent && m_templatesParent) return *m_templatesParent;
    return GetTransform();
}

// The static forms forward to the instance. Without one the request is dropped, and none of its
// callbacks run.
void LevelManager::SLoadLevel(int _index, Levels::FinishCallback _onStartLoad, Levels::ProgressCallback _onProgressLoad,
                              Levels::FinishCallback _onFinishLoad, bool _autoUnload, bool _autoActive) {
    if (LevelManager* m = Instance())
        m->LoadLevel(_index, std::move(_onStartLoad), std::move(_onProgressLoad), std::move(_onFinishLoad), _autoUnload,
                     _autoActive);
}

void LevelManager::SLoadLevel(LevelData& _levelData, Levels::FinishCallback _onStartLoad,
                              Levels::ProgressCallback _onProgressLoad, Levels::FinishCallback _onFinishLoad,
                              bool _autoUnload) {
    // A load by level data through this form always asks for an active level.
    if (LevelManager* m = Instance())
        m->LoadLevel(_levelData, std::move(_onStartLoad), std::move(_onProgressLoad), std::move(_onFinishLoad),
                     _autoUnload, true);
}

void LevelManager::SUnload(int _index, Levels::UnloadCallback _onFinishUnload) {
    if (LevelManager* m = Instance()) m->Unload(_index, std::move(_onFinishUnload));
}

void LevelManager::SUnload(const LevelData& _levelData, Levels::UnloadCallback _onFinishUnload) {
    if (LevelManager* m = Instance()) m->Unload(_levelData, std::move(_onFinishUnload));
}

}  // namespace BriskTools::LevelManager
