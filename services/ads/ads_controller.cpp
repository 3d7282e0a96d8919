#include "services/ads/ads_controller.h"

#include "engine/reflection/type_builder.h"

namespace Garage {

void AdsController::Describe(Engine::TypeBuilder<AdsController>& type) {
    type.Name("Garage.AdsController")
        .Base<Singleton<AdsController>>()
        .Priority(BriskTools::Core::Attributes::ScriptExecutionOrder::AdsController);
    type.Field("_worldFTUEManagers", &AdsController::_worldFTUEManagers);
}

}  // namespace Garage
