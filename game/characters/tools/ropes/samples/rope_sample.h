#pragma once
// RopeSample: carries a rope's free end out and back again, with a pause at
// each end, so the hose can be seen stretching round its obstacles and
// falling slack.

#include "engine/core/ref.h"
#include "engine/maths/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class RopeSample final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RopeSample>& type);

private:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::Transform> _end;  // the rope's target
    Engine::Vector3 _reach{0, 0, 0};      // where the end is carried, from where it starts
    float _travelDuration = 1.5f;         // s each way
    float _holdDuration = 1.5f;           // s at each end
    Engine::Vector3 _home{0};
    float _startTime = 0;
};
