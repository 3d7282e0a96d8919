#pragma once
// Template levels: the level's objects are one template copied under the
// level manager. Loading is synchronous: the finish callback runs before the
// level is switched on, and with autoActive false nothing is switched.

#include "game/economy/levels/level.h"

namespace BriskTools::LevelManager::Levels::Templates {

class TemplateLevel : public Level {
public:
    static void Describe(Engine::TypeBuilder<TemplateLevel>& type);
    /// With no root objects listed, the direct children of the level's
    /// object are taken first.
    void SetActive(bool value) override;

protected:
    TemplateLevel() = default;
};

class TemplateLevelData final : public LevelData {
public:
    static void Describe(Engine::TypeBuilder<TemplateLevelData>& type);
    void Load(ProgressCallback onProgressLoad, FinishCallback onFinishLoad, bool autoActive) override;
    /// Switches the level off, removes it at the end of the frame and calls
    /// back at once.
    void Unload(UnloadCallback onFinishUnload) override;

    Engine::Ref<TemplateLevel> m_levelRef;

private:
    void InitLevel(FinishCallback onFinishLoad, bool autoActive);
};

}  // namespace BriskTools::LevelManager::Levels::Templates
