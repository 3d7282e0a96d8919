#pragma once
// CarPart: one movable body part (door, trunk, hood, tire). A broken part
// belongs to a car and comes off it in a character's hands; a new part rests
// on a part bench until a character takes it and fits it on the car. The
// part's parent object carries the scale that shows and hides it, so the part
// itself can fly to a hand, a bin or its car and still be put back in place.
#include "engine/maths/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scheduling/event.h"
#include "game/flow/cars/car_data.h"

namespace Garage {
class Car;
class CharacterController;
}  // namespace Garage

namespace Garage::Tools {

class CarPart final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CarPart>& type);

    static constexpr float kShowHideDuration = 0.25f;  // s of the parent's scale tween
    static constexpr float kBinFlightDuration = 0.45f;
    static constexpr float kBinJumpPower = 2.5f;
    static constexpr float kCarFlightDuration = 0.5f;  // a dropped broken part back to its car
    static constexpr float kCarJumpPower = 5;

    /// Resets the flags; a broken part remembers its zone index and car.
    void Initialize(bool broken, int index, Car* car);
    void SetRepairType(CarData::ERepairType type) { RepairType = type; }
    /// Shrinks the parent to nothing.
    void Hide();
    /// Grows the parent back to full size; the part is on offer again.
    void Show();
    /// A character takes it from its bench.
    void OnPick();
    void OnPutBackOnBench() { IsTaken = false; }
    /// A broken part jumps into a bin at that pose and is gone.
    void ThrowInBin(Engine::Vector3 binPosition, Engine::Quaternion rotation);
    /// A fitted part goes back to its bench hidden; for the player this is an ad break.
    void SetFixed(bool isFixed, CharacterController* character);
    /// Back under the initial parent: at once and hidden when the car left;
    /// a dropped broken part flies back to its car first.
    void ReturnToInitialPosition(bool carExit);

    Engine::Transform* InitialParent() const { return _initialParent.Get(); }
    Engine::Vector3 InitialLocalPosition() const { return _initialLocalPosition; }
    Engine::Quaternion InitialRotation() const { return _initialRotation; }
    Garage::Car* GetCar() const { return Car.Get(); }

    CarData::ERepairType RepairType = CarData::Door;
    bool IsBroken = false;
    bool IsFixed = false;
    bool IsInBin = false;
    bool IsTaken = false;
    int brokenPartIndex = 0;
    Engine::Ref<Garage::Car> Car;

    /// Raised with the zone index when a broken part is thrown in a bin.
    Engine::Event<int> OnThrownInBin;
    /// Raised with the zone index and the part when a dropped broken part is back on its car.
    Engine::Event<int, CarPart&> OnBrokenReturnToCar;
    Engine::Event<> OnReturnToInitialPosition;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    /// The object whose scale shows and hides the part: the parent, or the part without one.
    Engine::Transform& ScaleTransform();
    void SnapToInitialPlace();
    void CaptureInitialPose();

    Engine::Ref<Engine::Transform> _initialParent;
    Engine::Vector3 _initialLocalPosition{0};
    Engine::Quaternion _initialRotation{1, 0, 0, 0};
    bool _poseCaptured = false;
};

}  // namespace Garage::Tools
