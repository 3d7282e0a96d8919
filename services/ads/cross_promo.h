#pragma once
// CrossPromo: the cross-promotion and consent entry points. This game has
// neither, so each does nothing, and an interstitial asked for here closes
// at once.

#include "engine/maths/maths.h"
#include "engine/scheduling/callback.h"

namespace BriskTools::PylonManager {

class CrossPromo final {
public:
    static void CheckGdprCountry() {}
    static void GetGdprValue() {}
    static void ShowGdpr() {}
    /// rect: x, y, width, height in pixels.
    static void ShowSquare(const Engine::Vector4& /*rect*/) {}
    static void HideSquare() {}
    /// Runs onInterstitialClosed, when given, at once.
    static void ShowInterstitial(Engine::Callback<> onInterstitialClosed) { onInterstitialClosed.Invoke(); }
};

}  // namespace BriskTools::PylonManager
