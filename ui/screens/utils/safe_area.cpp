/*
 * Keeps a rect fitted to the usable part of the screen. The enabled areas, the banner height and
 * the change event sit in one shared record, while each area holds its own dirty flag. Enabling, a
 * size change or a new banner height just sets that flag; LateUpdate then does one refit, however
 * many marks came in, and raises the event.
 */
#include "ui/screens/utils/safe_area.h"

#include <algorithm>

#include "engine/camera/screen.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace BriskTools::Menus::Utils {

namespace {
/// Shared by every safe area for the whole run.
struct SafeAreaState {
    std::vector<Engine::Ref<SafeArea>> safeAreas;
    float adsHeight = 0;
    Engine::Event<> onSafeAreaChanged;
};
SafeAreaState& State() {
    return Engine::Runtime::Current().GetStorage().Get<SafeAreaState>();
}
}  // namespace

void SafeArea::Describe(Engine::TypeBuilder<SafeArea>& type) {
    type.Name("BriskTools.Menus.Utils.SafeArea").Base<Engine::Component>();
    type.Field("usingAdsHeight", &SafeArea::usingAdsHeight);
}

void SafeArea::AdsHeightChanged(float adsHeight) {
    SafeAreaState& s = State();
    s.adsHeight = adsHeight;
    for (Engine::Ref<SafeArea>& area : s.safeAreas)
        if (area) area->MarkForUpdate();
}

float SafeArea::AdsHeight() {
    return State().adsHeight;
}

const std::vector<Engine::Ref<SafeArea>>& SafeArea::SafeAreas() {
    return State().safeAreas;
}

Engine::Event<>& SafeArea::OnSafeAreaChanged() {
    return State().onSafeAreaChanged;
}

void SafeArea::OnEnabled() {
    State().safeAreas.emplace_back(this);
    if (FetchRects()) rectTransform->SizeChanged.Add(this, &SafeArea::MarkForUpdate);
    // Marked even when the rects weren't found, since UpdateRect looks for them again.
    MarkForUpdate();
}

void SafeArea::OnDisabled() {
    // A disabled area misses banner changes, but the mark in OnEnabled makes it catch up.
    std::erase(State().safeAreas, Engine::Ref<SafeArea>(this));
    if (rectTransform) rectTransform->SizeChanged.Remove(this, &SafeArea::MarkForUpdate);
}

void SafeArea::OnDestroyed() {
    destroyed = true;
}

void SafeArea::LateUpdate() {
    if (!updateRectThisFrame) return;
    UpdateRect();
    updateRectThisFrame = false;  // its own refit is no reason for another
    // Raised after the flag is cleared, so a listener that marks this area again gets a refit next
    // frame.
    OnSafeAreaChanged().Invoke();
}

bool SafeArea::FetchRects() {
    if (!rectTransform || !rectTransformParent) {
        rectTransform = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
        Engine::Transform* parent = GetTransform().Parent();
        rectTransformParent = Engine::Ref<Engine::RectTransform>(
            parent ? parent->GetObject().GetComponent<Engine::RectTransform>() : nullptr);
    }
    return rectTransform && rectTransformParent;
}

void SafeArea::UpdateRect() {
    if (destroyed || !FetchRects()) return;
    const Engine::Vector2 parentSize = rectTransformParent->Rect().Size();
    const Engine::UIRect r = GetScreenSafeAreaRelative(parentSize);
    rectTransform->SetOffsetMin({r.x, r.y});
    // The size delta is measured against the stretched parent: a safe height of 800 in a parent
    // 1000 high gives -200.
    rectTransform->SetSizeDelta(r.Size() - parentSize);
}

Engine::UIRect SafeArea::GetScreenSafeAreaRelative(Engine::Vector2 size) const {
    Engine::Vector4 area = Engine::Screen::SafeArea();  // x, y, width, height in pixels
    if (usingAdsHeight) {
        const float banner = State().adsHeight;
        // Height shrinks by what the bottom edge rises, so the top edge stays put. On a 1000x2000
        // screen, area (0, 100, 1000, 1800) with a banner of 200 becomes (0, 300, 1000, 1600); for
        // a 500x1000 parent the result is (0, 150, 500, 800).
        area.w -= banner;
        area.y += banner;
    }
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    return {size.x * area.x / w, size.y * area.y / h, size.x * area.z / w, size.y * area.w / h};
}

}  // namespace BriskTools::Menus::Utils
