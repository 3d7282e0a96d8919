#pragma once
// TireChangeCarSpec: a car that comes in on one broken tire. At a tire
// change lane the lift raises the car; then the wheel's trigger and ground
// marker appear. A character with empty hands at the wheel plays the
// tap-timing ring and takes the broken tire off into its hands; it goes to
// the bin, or back to the car when the player drops it. A character
// carrying a new tire from the tire bench plays the ring again and puts it
// on; the lift lowers the car and the requirement is done.
//
// One character works at the wheel at a time: while one is in the ring,
// another entering gets nothing, even after a third one's leaving cleared
// the flag the workers read. A character that waits in the trigger starts
// as soon as the wheel is ready for what it holds.
#include <vector>

#include "engine/maths/maths.h"
#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "engine/scene/transform.h"
#include "engine/scheduling/event.h"
#include "engine/tween/animation_curve.h"
#include "game/flow/cars/car_data.h"
#include "game/flow/cars/car_spec.h"
#include "game/flow/triggers/trigger_event.h"

namespace Garage {

class CharacterController;
namespace Tools {
class CarPart;
}

class TireChangeCarSpec final : public CarSpec {
public:
    /// One wheel of the car, in the editor's order.
    struct STire {
        static void Describe(Engine::TypeBuilder<STire>& type);
        Engine::Ref<Tools::CarPart> RepairedTire;  // the good tire of that wheel
        Engine::Ref<Tools::CarPart> BrokenTire;    // the broken one
        bool BrokenTireRemoved = false;
        Engine::Ref<TriggerEvent> Trigger;  // where a character works on the wheel
        Engine::Ref<Engine::ParticleSystem> NoTireFX;
        Engine::Ref<Engine::Shape> Shape;           // the ground marker
        Engine::Ref<Engine::Transform> TutoTarget;  // where the tutorial points
    };

    static void Describe(Engine::TypeBuilder<TireChangeCarSpec>& type);

    static constexpr float kLiftedHeight = 0.1f;       // local height of the raised body
    static constexpr float kTireMoveDuration = 0.15f;  // s, a tire to the hands or onto the hub
    static constexpr float kFitOffset = 0.45f;         // a new tire starts this far out of its hub
    static constexpr int32_t kNoTire = -1;             // no wheel to change

    void Init(Car& car) override;
    void OnCarParked(BaseLane& lane) override;
    void OnCarExit() override {}

    // The lift's steps.
    void OnStartLiftUp(float duration, const Engine::AnimationCurve& curve);
    void OnLiftStartComplete();
    void OnStartLiftDown(float duration, const Engine::AnimationCurve& curve);
    void OnLiftEndCompleted();

    void OnCharacterEnter(Engine::Collider& collider, TriggerEvent& trigger);
    void OnCharacterExit(Engine::Collider& collider, TriggerEvent& trigger);
    void OnCharacterStay(Engine::Collider& collider, TriggerEvent& trigger);
    /// Lifted, and nobody in the ring at the wheel.
    bool IsWheelFree() const;
    /// The wheel is free and the character could start on it as it stands: a new
    /// tire in hand for a bare wheel, or empty hands for the broken tire.
    bool CanWorkAtWheel(CharacterController& character) const;
    /// The character in the ring at the wheel, until it is done or leaves.
    CharacterController* CharacterAtWork() const;
    /// A dropped broken tire flew back to the car: it counts as removed.
    void OnBrokenTireReturn(int index, Tools::CarPart& tire);

    const std::vector<STire>& Tires() const { return _tires; }
    /// The wheel to change, or null when the car's request names none of its wheels.
    const STire* MissingTire() const;
    Engine::Transform* TargetPosition() const override;
    Engine::Transform* TutoTargetPosition() const;
    Engine::Shape* TargetShape() const;
    Engine::Transform* GetTargetTireTrigger() const;
    Engine::Transform* CarShadow() const { return _carShadow.Get(); }

    int32_t MissingTireIndex = 0;
    bool IsLifted = false;
    bool IsBrokenTireRemoved = false;
    bool CharacterInteractsWithTire = false;
    bool IsNewTirePlaced = false;

    Engine::Event<> BrokenTireUpdate;
    Engine::Event<CarData::ERepairType> BrokenTireReturned;
    Engine::Event<> CharacterEnteredEvent;
    Engine::Event<> CharacterExitEvent;
    Engine::Event<TireChangeCarSpec&> NewTirePlaced;

    // Settings.
    std::vector<STire> _tires;
    Engine::Ref<Engine::Transform> _carShadow;

private:
    STire* Missing();
    void ListenToTrigger(bool listen);
    void ListenToBrokenTire(bool listen);
    void TryStartWork(CharacterController& character, TriggerEvent& trigger, bool refuse);
    void OnTireRemoved(Engine::Ref<CharacterController> character);
    void OnTireFitted();

    Engine::Vector3 _shadowStartScale{1};
    Engine::Ref<Engine::Transform> _shadowStartParent;
    Engine::Vector3 _fitLocalPosition{0};  // where the new tire ends, on its hub
    Engine::Ref<CharacterController> _characterAtWork;
};

}  // namespace Garage
