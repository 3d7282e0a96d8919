#include "debug/detector.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"

namespace Pastoria {

void Detector::Describe(Engine::TypeBuilder<Detector>& type) {
    Engine::DescribeEnum<DetectingMode>({{"LayerMask", DetectingMode::LayerMask}, {"Tag", DetectingMode::Tag}});
    type.Name("Pastoria.Detector").Base<Engine::Component>();
    type.Field("_detectingMode", &Detector::_detectingMode)
        .Field("_tag", &Detector::_tag)
        .Field("_detectorLayerMask", &Detector::_detectorLayerMask)
        .Field("waitTilEmpty", &Detector::waitTilEmpty)
        .Field("useTimer", &Detector::useTimer)
        .Field("_timeToDetectorComplete", &Detector::_timeToDetectorComplete)
        .Field("_resetTimerOnMove", &Detector::_resetTimerOnMove)
        .Field("_currentTimer", &Detector::_currentTimer)
        .Field("OnDetectorEnterBoundEvent", &Detector::OnDetectorEnterBoundEvent)
        .Field("OnDetectorExitBoundEvent", &Detector::OnDetectorExitBoundEvent)
        .Field("OnDetectorCompleteBoundEvent", &Detector::OnDetectorCompleteBoundEvent)
        .Field("OnDetectorStayBoundEvent", &Detector::OnDetectorStayBoundEvent);
    type.Method("Activate", &Detector::Activate).Method("Deactivate", &Detector::Deactivate);
}

void Detector::OnCreated() {
    _col = Engine::Ref<Engine::Collider>(GetComponent<Engine::Collider>());
    if (_col) _col->SetIsTrigger(true);
}

bool Detector::CheckDetectorEnterer(Engine::SceneObject& o) const {
    bool recognised = false;
    switch (_detectingMode) {
        case DetectingMode::Tag: recognised = o.CompareTag(_tag); break;
        case DetectingMode::LayerMask:
            recognised = o.Layer() >= 0 && o.Layer() < 32 && ((_detectorLayerMask >> o.Layer()) & 1u) != 0;
            break;
    }
    if (!recognised || !ValidateDetectorEnterer || !_validatorOwner) return recognised;
    return ValidateDetectorEnterer(o);
}

void Detector::Activate() {
    GetObject().SetActive(true);
    _currentTimer = 0;
    _detectorComplete = false;
    _characterPosition = Engine::Vector3(0);
    OnDetectorActivateEvent.Invoke();
}

void Detector::Deactivate() {
    GetObject().SetActive(false);
    OnDetectorDeactivateEvent.Invoke();
}

void Detector::Complete(Engine::SceneObject& o) {
    _detectorComplete = true;
    OnDetectorCompleteEvent.Invoke(o);
    OnDetectorCompleteBoundEvent.Invoke();
}

void Detector::OnTriggerEnter(Engine::Collider& other) {
    Engine::SceneObject& o = other.GetObject();
    if (!CheckDetectorEnterer(o)) return;
    _characterPosition = o.GetTransform().Position();
    OnDetectorEnterEvent.Invoke(o);
    OnDetectorEnterBoundEvent.Invoke();
    if (useTimer)
        _currentTimer = 0;
    else
        Complete(o);
    ++count;
}

void Detector::OnTriggerStay(Engine::Collider& other) {
    if (_detectorComplete) return;
    Engine::SceneObject& o = other.GetObject();
    if (!CheckDetectorEnterer(o)) return;
    OnDetectorStayBoundEvent.Invoke();
    if (_resetTimerOnMove) {
        Engine::Vector3 at = o.GetTransform().Position();
        if (glm::distance(at, _characterPosition) > _moveThreshold) {
            _characterPosition = at;
            _currentTimer = 0;
        }
    }
    if (!useTimer) return;
    float progress =
        _timeToDetectorComplete > 0 ? std::clamp(_currentTimer / _timeToDetectorComplete, 0.0f, 1.0f) : 1.0f;
    OnDetectorProgressEvent.Invoke(o, progress);
    // Tested before the step is added: completion comes on the first stay
    // after the stay time has passed.
    if (_currentTimer > _timeToDetectorComplete) Complete(o);
    _currentTimer += Engine::Time::Delta();
}

void Detector::OnTriggerExit(Engine::Collider& other) {
    Engine::SceneObject& o = other.GetObject();
    if (!CheckDetectorEnterer(o)) return;
    _currentTimer = 0;
    count = std::max(0, count - 1);  // an object recognised only on its way out must not drive it below 0
    _detectorComplete = waitTilEmpty && count > 0;
    OnDetectorExitEvent.Invoke(o);
    OnDetectorExitBoundEvent.Invoke();
}

}  // namespace Pastoria
