/*
 * Shows live touches as panels kept in a map by finger id. OnDown clones the template and stores
 * the copy, OnHeld refills it and OnUp destroys it, each finding the panel through PanelOf. Taps
 * and swipes leave the map alone.
 */
#include "toolkit/input/touch/samples/input_example.h"

#include "engine/canvas/text.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace BriskTools::TouchInput {

void InputExample::Describe(Engine::TypeBuilder<InputExample>& type) {
    type.Name("BriskTools.TouchInput.InputExample").Base<BaseTouchInput>();
    type.Field("inputPanel_template", &InputExample::inputPanel_template)
        .Field("container", &InputExample::container)
        .Field("tapdislay", &InputExample::tapdislay);
}

Engine::SceneObject* InputExample::PanelOf(int fingerId) const {
    auto it = panels.find(fingerId);
    // An unknown id and an empty reference both come out as null, so callers need only one test.
    return it == panels.end() ? nullptr : it->second.Get();
}

void InputExample::Fill(Engine::SceneObject& panel, const FingerTouch& finger) {
    const std::string texts[] = {
        fmt::format("{}", finger.id),
        finger.isOverUI ? "True" : "False",
        fmt::format("{:.2f}", glm::length(finger.diff())),
        fmt::format("{:.2f}", finger.holdDuration),
    };
    Engine::Transform& t = panel.GetTransform();
    // The texts go to the first four children by index, so the template's child order decides
    // which figure appears where. A missing child, or one without a Text, is skipped.
    for (size_t i = 0; i < std::size(texts); ++i)
        if (Engine::Transform* child = t.GetChild(i))
            if (auto* text = child->GetObject().GetComponentInChildren<Engine::Text>()) text->SetText(texts[i]);
}

void InputExample::OnDown(const FingerTouch& finger) {
    if (!inputPanel_template) {
        Engine::Log::Error("{0}.inputPanel_template is not set.", GetObject().Name());
        return;
    }
    // An id can land again while its old panel is still mapped, for instance when this component
    // was disabled as the finger lifted. Overwriting the entry alone would leave that panel in the
    // scene with nothing to remove it.
    if (Engine::SceneObject* old = PanelOf(finger.id)) old->Destroy();
    Engine::SceneObject& panel = Engine::Instantiate(*inputPanel_template, container.Get());
    panel.SetActive(true);
    panels[finger.id] = &panel;
    Fill(panel, finger);
}

void InputExample::OnHeld(const FingerTouch& finger) {
    if (Engine::SceneObject* panel = PanelOf(finger.id)) Fill(*panel, finger);
}

void InputExample::OnUp(const FingerTouch& finger) {
    if (Engine::SceneObject* panel = PanelOf(finger.id)) panel->Destroy();
    // Runs even when no panel was found; erasing an id that was never stored, as after a landing
    // without a template, does nothing.
    panels.erase(finger.id);
}

void InputExample::OnTap(const FingerTouch&) {
    if (!tapdislay) return;
    Engine::SceneObject& shown = Engine::Instantiate(*tapdislay, &GetTransform());
    shown.SetActive(true);
    Engine::Ref<Engine::SceneObject> ref(&shown);
    // The callback runs after this method has returned, so it holds its own reference and tests
    // it, as the picture may be gone by then.
    Engine::Tween::DelayedCall(&shown, kTapDisplayDuration, [ref] {
        if (ref) ref->Destroy();
    }).SetUnscaled(false);
}

void InputExample::OnSwipe(const SwipeInfo& swipe) {
    // Shortest round-trip figures, as the engine prints numbers.
    Engine::Log::Info("Swipe Detected! Direction : {0}, Angle : {1}, Length : {2}", DirectionName(swipe.direction),
                      swipe.angle, swipe.length);
}

}  // namespace BriskTools::TouchInput
