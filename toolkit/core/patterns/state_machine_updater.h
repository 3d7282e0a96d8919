#pragma once
// StateMachineUpdater: relays the frame, physics-step and late-frame calls
// to plain subscribers that are not components, such as StateMachineLite.
// One is made on its own persistent object before the first scene.

#include "engine/scheduling/event.h"
#include "toolkit/core/patterns/singleton_auto_initialize.h"

namespace BriskTools::Core::DesignPatterns::Helpers {

class StateMachineUpdater final : public SingletonAutoInitialize<StateMachineUpdater> {
public:
    static void Describe(Engine::TypeBuilder<StateMachineUpdater>& type);

    Engine::Event<> OnUpdate;
    Engine::Event<> OnPhysicsStep;
    Engine::Event<> OnLateFrame;

protected:
    void Update() override { OnUpdate.Invoke(); }
    void FixedUpdate() override { OnPhysicsStep.Invoke(); }
    void LateUpdate() override { OnLateFrame.Invoke(); }
};

}  // namespace BriskTools::Core::DesignPatterns::Helpers
