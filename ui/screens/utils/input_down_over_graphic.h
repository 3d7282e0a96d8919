#pragma once
// InputDownOverGraphic: tells its owner when a finger goes down on this
// object's graphic, before any release.

#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/tween/tween.h"

class InputDownOverGraphic final : public Engine::Component, public Engine::IPointerDownHandler {
public:
    static void Describe(Engine::TypeBuilder<InputDownOverGraphic>& type);
    void OnPointerDown(const Engine::PointerEventData& e) override;

    /// Called on every press; dropped with its owner.
    Engine::TweenCallback OnDown;
};
