#pragma once
// AdsController: the world's scene singleton for rewarded bonuses. It starts
// before the game's components (priority -999), lives and dies with its
// world, and a second one replaces the first.
#include <vector>

#include "engine/core/ref.h"
#include "game/economy/ftue/ftue_manager.h"
#include "toolkit/core/patterns/singleton.h"

namespace Garage {

class AdsController final : public BriskTools::Core::DesignPatterns::Singleton<AdsController> {
public:
    static constexpr BriskTools::Core::DesignPatterns::SingletonAttribute kSingletonAttribute{
        BriskTools::Core::DesignPatterns::DontDestroyOnLoadMode::Disable,
        BriskTools::Core::DesignPatterns::MultipleInstanceMode::Replace,
        BriskTools::Core::DesignPatterns::AutoCreateMode::Enable,
        BriskTools::Core::DesignPatterns::DestroyMode::SceneObject};

    static void Describe(Engine::TypeBuilder<AdsController>& type);

    const std::vector<Engine::Ref<FTUEManager>>& WorldFTUES() const { return _worldFTUEManagers; }

    /// The first-time flows of the world's stations, one a station.
    std::vector<Engine::Ref<FTUEManager>> _worldFTUEManagers;
};

}  // namespace Garage
