/*
 * Makes a level by copying a template and takes it away again, all within the calling frame apart
 * from the final destruction. Load places the copy under the manager's templates transform and
 * stores it, then InitLevel names it, links it to its data, announces it and calls back.
 * Activation comes last, through TemplateLevel::SetActive, which fills in the root objects if none
 * were listed.
 */
#include "game/economy/levels/template_level.h"

#include "engine/content/content.h"
#include "game/economy/levels/level_manager.h"

namespace BriskTools::LevelManager::Levels::Templates {

void TemplateLevel::Describe(Engine::TypeBuilder<TemplateLevel>& type) {
    type.Name("BriskTools.LevelManager.Levels.Templates.TemplateLevel").Base<Level>();
}

void TemplateLevel::SetActive(bool value) {
    // The children are gathered once: after that the list is no longer empty, so children added
    // later are not picked up.
    if (RootGameObjects.empty())
        for (Engine::Transform* child : GetTransform().Children()) RootGameObjects.emplace_back(&child->GetObject());
    Level::SetActive(value);
}

void TemplateLevelData::Describe(Engine::TypeBuilder<TemplateLevelData>& type) {
    type.Name("BriskTools.LevelManager.Levels.Templates.TemplateLevelData").Base<LevelData>();
    type.Field("m_levelRef", &TemplateLevelData::m_levelRef);
}

void TemplateLevelData::Load(ProgressCallback, FinishCallback onFinishLoad, bool autoActive) {
    // Without a template the load ends here, and the finish callback is not called.
    if (!m_levelRef) {
        Engine::Log::Error("{0}: no level template to copy", Name());
        return;
    }
    auto* manager = BriskTools::LevelManager::LevelManager::Instance();
    // With no manager the copy is made without a parent.
    Engine::Transform* parent = manager ? &manager->TemplatesTransform() : nullptr;
    SetLevel(&Engine::Instantiate(*m_levelRef, parent));
    InitLevel(std::move(onFinishLoad), autoActive);
}

void TemplateLevelData::InitLevel(FinishCallback onFinishLoad, bool autoActive) {
    Level* level = GetLevel().Get();
    if (!level) return;
    level->GetObject().SetName(WithoutCloneMark(level->GetObject().Name()));
    level->SetLevelData(this);
    if (auto* manager = BriskTools::LevelManager::LevelManager::Instance()) manager->SetActiveLevelData(this);
    onFinishLoad();
    // The callback may have unloaded or replaced the level, so it is fetched again rather than
    // used through the earlier pointer.
    if (autoActive)
        if (Level* still = GetLevel().Get()) still->SetActive(true);
}

void TemplateLevelData::Unload(UnloadCallback onFinishUnload) {
    if (Level* level = GetLevel().Get()) {
        // Destruction waits for the end of the frame, so the object is switched off first to
        // disappear at once. The callback below runs even when there was no level.
        level->GetObject().SetActive(false);
        level->GetObject().Destroy();
    }
    onFinishUnload(Id());
}

}  // namespace BriskTools::LevelManager::Levels::Templates
