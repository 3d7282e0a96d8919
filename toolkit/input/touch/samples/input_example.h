#pragma once
// InputExample: shows what the touch manager reports. Each finger down gets
// a panel of four texts (id, over the UI, drag length, hold time) that
// follows it until it lifts; a tap flashes a picture; a swipe is logged.

#include <map>

#include "engine/scene/scene_object.h"
#include "toolkit/input/touch/base_touch_input.h"

namespace BriskTools::TouchInput {

class InputExample final : public BaseTouchInput {
public:
    static constexpr float kTapDisplayDuration = 0.1f;  // seconds

    static void Describe(Engine::TypeBuilder<InputExample>& type);

    /// The panel of a finger down, or null.
    Engine::SceneObject* PanelOf(int fingerId) const;

protected:
    void OnDown(const FingerTouch& finger) override;
    void OnHeld(const FingerTouch& finger) override;
    void OnUp(const FingerTouch& finger) override;
    void OnTap(const FingerTouch& finger) override;
    void OnSwipe(const SwipeInfo& swipe) override;

private:
    static void Fill(Engine::SceneObject& panel, const FingerTouch& finger);

    Engine::Ref<Engine::SceneObject> inputPanel_template;
    Engine::Ref<Engine::Transform> container;
    Engine::Ref<Engine::SceneObject> tapdislay;
    std::map<int, Engine::Ref<Engine::SceneObject>> panels;
};

}  // namespace BriskTools::TouchInput
