#pragma once
// LoadingAdsBackground: a backdrop shown while an ad loads. Its close
// button runs the callback it was shown with, once, and hides it.

#include "engine/scene/component.h"
#include "engine/scheduling/callback.h"

namespace BriskTools::PylonManager::Advertisements {

class LoadingAdsBackground final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LoadingAdsBackground>& type);

    /// Shows the backdrop; callback runs when it is closed.
    void Activate(Engine::Callback<> callback);
    /// Hides it and forgets the callback.
    void Deactivate();
    /// Bound to the close button.
    void ButtonClose();

private:
    Engine::Callback<> callback;
};

}  // namespace BriskTools::PylonManager::Advertisements
