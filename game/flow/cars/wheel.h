#pragma once
// Wheel: one tire a character can pump up, with its look, its trigger and
// the marker on the ground where the pumping character stands. A flat tire
// is squashed (blend shape 0 of each look at 100) and shrunk; each pump
// swells it toward its full size with a bounce, and a full tire is at rest.
// While the car waits for the pump the tire shines and leaks air.
#include <vector>

#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/flow/triggers/trigger_event.h"

namespace Garage {

class Wheel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Wheel>& type);

    static constexpr float kFlatWeight = 100;  // blend weight of a flat tire

    /// Shows the look at visualIndex, flat or full; trigger and marker hidden.
    void Init(bool isInflated, int visualIndex);
    /// Offers the tire to the pump: trigger, effects and marker on.
    void Active();
    /// The tire is full: effects, trigger and marker off, at rest at full size.
    void Unactive();
    void StopShiningFX();
    /// One pump, ratio of the way from flat to full.
    void UpdateVisual(float ratio);
    int CurrentVisualIndex() const { return _currentVisualIndex; }
    void SetCurrentVisualIndex(int value);
    /// Hides every look's holder (the mesh's grandparent) but the current one's.
    void UpdateCurrentVisual();

    Engine::ParticleSystem* ShiningFX() const { return _shiningFX.Get(); }
    Engine::ParticleSystem* DeflatingFX() const { return _deflatingFX.Get(); }
    Engine::Shape* Shape() const { return _shape.Get(); }
    TriggerEvent* Trigger() const { return _trigger.Get(); }

    // Settings.
    std::vector<Engine::Ref<Engine::MeshRenderer>> _skinMeshes;
    Engine::Ref<Engine::ParticleSystem> _shiningFX;
    Engine::Ref<Engine::ParticleSystem> _deflatingFX;
    Engine::Ref<Engine::Shape> _shape;
    Engine::Ref<TriggerEvent> _trigger;
    float _tweenBumpSpeed = 0.099f;  // s, half a bump
    Engine::Vector3 _tireBumpScale{1.4f, 1.4f, 1.4f};
    float _tireMinSize = 0.75f;

private:
    void SetWeight(float weight);
    void SetShown(bool value);

    int _currentVisualIndex = 0;
    Engine::Tween _tween;
};

}  // namespace Garage
