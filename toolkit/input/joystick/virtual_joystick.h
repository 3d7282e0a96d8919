#pragma once
// VirtualJoystick: the on-screen movement stick. It hears the run's touch
// manager and turns one finger's drag into an input vector measured in
// stick radii, where the radius is given in centimetres so that the stick
// feels the same on every screen density. A skin on the object or below it
// draws it.
//
// Types: Default centres where the finger lands and stays there; Follow also
// drags the base along beyond the radius; Fixed stays home and takes only
// touches that land on it; Reset centres where the finger lands and goes
// home on release.

#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "toolkit/input/touch/finger_touch.h"

namespace BriskTools::VirtualJoysticks {

class Skin;

struct JoystickInput {
    Engine::Vector2 Value{0};  // clamped to length 1
    Engine::Vector2 Normalized{0};
    float Magnitude = 0;  // 0..1
    static void Describe(Engine::TypeBuilder<JoystickInput>& type);
};

struct JoystickTap {
    Engine::Vector2 Position{0};  // pixels
    static void Describe(Engine::TypeBuilder<JoystickTap>& type);
};

class VirtualJoystick final : public Engine::Component {
public:
    enum class JoystickTypes { Default = 0, Follow = 1, Fixed = 2, Reset = 3 };
    enum class DeadZoneTypes { None = 0, First = 1, Every = 2 };
    static constexpr float fallbackDpi = 160;
    static constexpr float inchToCm = 2.54f;

    static void Describe(Engine::TypeBuilder<VirtualJoystick>& type);

    /// Without force, activating an active stick or deactivating an inactive
    /// one does nothing.
    void Activate(bool force);
    void Deactivate(bool force);
    /// Forgets the finger; the outputs read zero from the next frame.
    void Reset();
    void SetJoystickType(JoystickTypes type) { joystickType = type; }
    void SetDeadZoneType(DeadZoneTypes type) { deadZoneType = type; }

    bool IsActivated() const { return isActivated; }
    float MovementRadius() const { return movementRadius; }  // centimetres
    JoystickTypes JoystickType() const { return joystickType; }
    Engine::Vector2 StartPosition() const { return startPosition; }
    Engine::Vector2 CurrentPosition() const { return currentPosition; }
    Engine::Vector2 DeltaFingerPosition() const { return deltaFingerPosition; }
    bool IsFingerOnScreen() const { return isFingerOnScreen; }
    Engine::Vector2 Input() const { return input; }
    Engine::Vector2 InputDelta() const { return inputDelta; }
    Engine::Vector2 InputNormalized() const { return inputNormalized; }
    Engine::Vector2 InputRaw() const { return inputRaw; }
    float InputMagnitude() const { return inputMagnitude; }
    bool InputIsMinValid() const { return inputIsMinValid; }
    /// Shared by every stick, from the screen's density at the last activation.
    static float PxPerCm();
    static float Dpi();

    // Which settings an editor shows.
    bool ShowIfFollowSmoothTime() const { return joystickType == JoystickTypes::Follow; }
    bool ShowIfFixedExtraRadius() const { return joystickType == JoystickTypes::Fixed; }
    bool ShowIfDeadZoneRadius() const { return deadZoneType != DeadZoneTypes::None; }

    /// Each frame the input passes the dead zone.
    Engine::Event<const JoystickInput&> OnInput;
    /// Every short touch, on the stick or not.
    Engine::Event<const JoystickTap&> OnTap;

private:
    void OnCreated() override;
    void Start() override;
    void Update() override;

    void OnTouchDown(const TouchInput::FingerTouch& finger);
    void OnTouchHeld(const TouchInput::FingerTouch& finger);
    void OnTouchUp(const TouchInput::FingerTouch& finger);
    void OnTouchTap(const TouchInput::FingerTouch& finger);
    void ResolveAnchor();
    Engine::Vector2 AnchorPosition() const;

    // Settings.
    bool activeAtStart = true;
    float movementRadius = 1;  // centimetres
    JoystickTypes joystickType = JoystickTypes::Default;
    float followSmoothTime = 0.1f;  // seconds
    float fixedExtraRadius = 0;     // centimetres around the radius that still catch a Fixed stick's touch
    DeadZoneTypes deadZoneType = DeadZoneTypes::None;
    float deadZoneRadius = 0.1f;  // input units

    // State.
    bool isActivated = false;
    bool isInitiated = false;  // the anchor is resolved since the last activation
    Engine::Ref<Engine::Transform> initialPositionTransform;
    Engine::Ref<Skin> virtualJoystickSkin;
    Engine::Vector2 startPosition{0}, currentPosition{0}, deltaFingerPosition{0}, followVelocity{0};
    bool isFingerOnScreen = false;
    Engine::Vector2 input{0}, inputRaw{0}, inputDelta{0}, inputNormalized{0};
    float inputMagnitude = 0;
    bool inputIsMinValid = false;
};

}  // namespace BriskTools::VirtualJoysticks
