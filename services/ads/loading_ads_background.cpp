/*
 * Shows and hides its own object and holds one close callback in between: Activate stores it, and
 * Deactivate drops it without running it.
 */
#include "services/ads/loading_ads_background.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace BriskTools::PylonManager::Advertisements {

void LoadingAdsBackground::Describe(Engine::TypeBuilder<LoadingAdsBackground>& type) {
    type.Name("BriskTools.PylonManager.Advertisements.LoadingAdsBackground").Base<Engine::Component>();
    type.Method("Deactivate", &LoadingAdsBackground::Deactivate)
        .Method("ButtonClose", &LoadingAdsBackground::ButtonClose);
}

void LoadingAdsBackground::Activate(Engine::Callback<> value) {
    GetObject().SetActive(true);
    callback = std::move(value);
}

void LoadingAdsBackground::Deactivate() {
    GetObject().SetActive(false);
    callback.Reset();
}

void LoadingAdsBackground::ButtonClose() {
    // Must come before Deactivate, which resets the callback; the other way round the close would
    // go unanswered.
    callback.Invoke();
    Deactivate();
}

}  // namespace BriskTools::PylonManager::Advertisements
