/*
 * Moves a part between its home pose, a hand, a bin and its car, and hides it again at the end of
 * a trip. Two transforms are animated separately: the part's own for flights, and its initial
 * parent's for the scale, so stopping tweens on one leaves the other running. The flights and
 * SetFixed end in ReturnToInitialPosition or its landing callback, where IsBroken, IsInBin and
 * IsFixed decide the outcome, so those flags must be set before it is called.
 */
#include "game/characters/repair/car_part.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/characters/player/player_controller.h"
#include "game/flow/cars/car.h"
#include "services/ads/advertisement.h"

namespace Garage::Tools {

void CarPart::Describe(Engine::TypeBuilder<CarPart>& type) {
    Engine::DescribeEnum<CarData::ERepairType>(
        {{"Door", CarData::Door}, {"Trunk", CarData::Trunk}, {"Hood", CarData::Hood}});
    type.Name("Garage.Tools.CarPart").Base<Engine::Component>();
    type.Field("RepairType", &CarPart::RepairType)
        .Field("IsBroken", &CarPart::IsBroken)
        .Field("brokenPartIndex", &CarPart::brokenPartIndex);
}

void CarPart::OnCreated() {
    CaptureInitialPose();
}

// Records the home pose once; later calls return early, so a pose in a hand or in mid-flight
// cannot replace it.
void CarPart::CaptureInitialPose() {
    // A bench may hide its part before the part's own creation step has run.
    if (_poseCaptured) return;
    _poseCaptured = true;
    Engine::Transform& t = GetTransform();
    _initialParent = t.Parent();
    _initialLocalPosition = t.LocalPosition();
    _initialRotation = t.LocalRotation();
}

void CarPart::OnDisabled() {
    Engine::Tween::KillTweensOf(ScaleTransform());
}

// Uses the recorded parent, not the current one, so that scaling a carried part never scales the
// hand holding it.
Engine::Transform& CarPart::ScaleTransform() {
    CaptureInitialPose();
    Engine::Transform* parent = _initialParent.Get();
    return parent ? *parent : GetTransform();
}

void CarPart::Initialize(bool broken, int index, Garage::Car* car) {
    IsFixed = IsInBin = IsTaken = false;
    IsBroken = broken;
    brokenPartIndex = index;
    if (broken) Car = car;
}

void CarPart::Hide() {
    Engine::Transform& t = ScaleTransform();
    Engine::Tween::KillTweensOf(t);
    Engine::Tween::Scale(t, 0.0f, kShowHideDuration).SetEase(Engine::Ease::InBack);
}

// Does not move the part home; a caller that needs that must do it first, as
// CarPartBench::OnCarParked does through SetFixed.
void CarPart::Show() {
    Engine::Tween::KillTweensOf(GetTransform());
    Engine::Transform& t = ScaleTransform();
    Engine::Tween::KillTweensOf(t);
    GetObject().SetActive(true);
    Engine::Tween::Scale(t, 1.0f, kShowHideDuration).SetEase(Engine::Ease::OutElastic);
    IsTaken = false;
}

void CarPart::OnPick() {
    IsTaken = true;
    Engine::Transform& t = ScaleTransform();
    // A part can be taken during the 0.25 s of Show, so the tween is stopped and full size set at
    // once.
    Engine::Tween::KillTweensOf(t);
    t.SetLocalScale({1, 1, 1});
}

void CarPart::ThrowInBin(Engine::Vector3 binPosition, Engine::Quaternion rotation) {
    OnThrownInBin.Invoke(brokenPartIndex);
    // Set before the flight: on landing, ReturnToInitialPosition sees a broken part already in the
    // bin and hides it at home instead of starting the flight to the car.
    IsInBin = true;
    Engine::Transform& t = GetTransform();
    Engine::Tween::KillTweensOf(t);
    t.SetParent(nullptr);
    Engine::Tween::Rotate(t, rotation, kBinFlightDuration).SetEase(Engine::Ease::OutQuint);
    Engine::Tween::Jump(t, binPosition, kBinJumpPower, 1, kBinFlightDuration).OnComplete(this, [this] {
        ReturnToInitialPosition(false);
    });
}

void CarPart::SetFixed(bool isFixed, CharacterController* character) {
    // Must precede the return, which reads it: true leaves the part hidden at home, false leaves
    // an unbroken part active there.
    IsFixed = isFixed;
    if (character && dynamic_cast<PlayerController*>(character))
        if (auto* ads = BriskTools::PylonManager::Advertisement::Existing()) ads->ShowInterstitial("FixCarPart", {});
    ReturnToInitialPosition(false);
}

void CarPart::SnapToInitialPlace() {
    Engine::Transform& t = GetTransform();
    t.SetLocalPosition(_initialLocalPosition);
    t.SetLocalRotation(_initialRotation);
}

void CarPart::ReturnToInitialPosition(bool carExit) {
    CaptureInitialPose();
    Engine::Transform& t = GetTransform();
    Engine::Tween::KillTweensOf(t);
    // Reparenting comes first because the stored position and rotation are local to the initial
    // parent.
    t.SetParent(_initialParent.Get());
    if (carExit) {
        SnapToInitialPlace();
        GetObject().SetActive(false);
        return;
    }
    if (IsBroken && !IsInBin) {
        // Dropped on the way: it flies home and counts as gone.
        Engine::Tween::LocalRotate(t, _initialRotation, kCarFlightDuration);
        Engine::Tween::LocalJump(t, _initialLocalPosition, kCarJumpPower, 1, kCarFlightDuration)
            .OnComplete(this, [this] {
                // Marks the part as gone, so a later return snaps it home hidden rather than
                // flying it again.
                IsInBin = true;
                IsBroken = true;
                GetObject().SetActive(false);
                OnBrokenReturnToCar.Invoke(brokenPartIndex, *this);
            });
        return;
    }
    SnapToInitialPlace();
    // A new part that the player binned is neither broken nor fixed, so it stays active at its
    // home.
    if ((IsBroken && IsInBin) || IsFixed) GetObject().SetActive(false);
}

}  // namespace Garage::Tools
