#pragma once
// Pastoria::Detector: a trigger zone that recognises an entering object by
// its tag or its layer, optionally accepted by a validating function, and
// completes at once or after the object has stayed a while.
//
// Its collider is on its own object and is made a trigger. The engine has no
// rigid bodies: triggers report against every collider, so none is needed.
// Trigger events come from the physics step, so the stay time counts in
// physics steps; and, as for every trigger, no exit comes when either side is
// switched off, so count is not lowered then.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/maths/maths.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/event.h"

namespace Pastoria {

class Detector final : public Engine::Component {
public:
    enum class DetectingMode { LayerMask = 0, Tag = 1 };

    static void Describe(Engine::TypeBuilder<Detector>& type);

    void Activate();
    void Deactivate();
    bool isComplete() const { return _detectorComplete; }
    int Count() const { return count; }
    bool CheckDetectorEnterer(Engine::SceneObject& o) const;

    // Settings.
    DetectingMode _detectingMode = DetectingMode::LayerMask;
    std::string _tag = "Player";
    uint32_t _detectorLayerMask = 0;
    bool waitTilEmpty = false;  // an exit leaves it complete while recognised objects remain
    bool useTimer = true;
    float _timeToDetectorComplete = 0.1f;  // seconds
    bool _resetTimerOnMove = false;
    static constexpr float _moveThreshold = 0.1f;  // scene units

    // Bound in data.
    Engine::Event<> OnDetectorEnterBoundEvent, OnDetectorExitBoundEvent, OnDetectorCompleteBoundEvent,
        OnDetectorStayBoundEvent;
    // For code.
    Engine::Event<Engine::SceneObject&> OnDetectorEnterEvent, OnDetectorExitEvent, OnDetectorCompleteEvent;
    Engine::Event<Engine::SceneObject&, float> OnDetectorProgressEvent;  // progress 0 to 1
    Engine::Event<> OnDetectorActivateEvent, OnDetectorDeactivateEvent;
    /// A function that must also accept an entering object, bound to an
    /// owner: once the owner is gone the test alone decides again.
    template <class F>
    void SetValidateDetectorEnterer(const Engine::Entity* owner, F&& accept) {
        _validatorOwner = Engine::Ref<Engine::Entity>(const_cast<Engine::Entity*>(owner));
        ValidateDetectorEnterer = std::forward<F>(accept);
    }
    void ClearValidateDetectorEnterer() {
        _validatorOwner = {};
        ValidateDetectorEnterer = nullptr;
    }

private:
    void OnCreated() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void Complete(Engine::SceneObject& o);

    float _currentTimer = 0;
    bool _detectorComplete = false;
    Engine::Vector3 _characterPosition{0};
    int count = 0;
    Engine::Ref<Engine::Collider> _col;
    Engine::Ref<Engine::Entity> _validatorOwner;
    std::function<bool(Engine::SceneObject&)> ValidateDetectorEnterer;
};

}  // namespace Pastoria
