#pragma once
// SafeArea: fits its rect to the part of the screen clear of notches and
// rounded corners, less the ad banner at the bottom. Put it on a rect
// stretched over its parent, pivot at the lower left; the screen's content
// goes under it. It refits late in a frame that marked it: when it is
// enabled, when its size changes, and when the banner's height changes.

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/scheduling/event.h"

namespace BriskTools::Menus::Utils {

class SafeArea final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SafeArea>& type);

    /// The banner's height in screen pixels, 0 when none shows; every
    /// enabled safe area refits at the end of this frame.
    static void AdsHeightChanged(float adsHeight);
    static float AdsHeight();
    /// Every enabled safe area.
    static const std::vector<Engine::Ref<SafeArea>>& SafeAreas();
    /// Raised after a safe area has refitted itself.
    static Engine::Event<>& OnSafeAreaChanged();

    /// Fits the rect to the safe area now.
    void UpdateRect();
    /// The screen's safe area, less the banner when usingAdsHeight, in the
    /// units of a parent of that size: (x, y, width, height).
    Engine::UIRect GetScreenSafeAreaRelative(Engine::Vector2 size) const;

    bool usingAdsHeight = true;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void LateUpdate() override;

private:
    void MarkForUpdate() { updateRectThisFrame = true; }
    bool FetchRects();

    bool destroyed = false;
    bool updateRectThisFrame = false;
    Engine::Ref<Engine::RectTransform> rectTransform, rectTransformParent;
};

}  // namespace BriskTools::Menus::Utils
