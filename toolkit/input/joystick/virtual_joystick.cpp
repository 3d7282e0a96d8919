/*
 * Turns touch events into a movement vector in two stages. The touch handlers only record
 * positions in pixels and whether a finger is down; Update then derives the input from them once a
 * frame, applies the radius and the dead zone, raises OnInput and lets the skin draw. Activate and
 * Deactivate connect and disconnect the handlers, and the home position is looked up at the first
 * Update after an activation. The pixel density is kept in the runtime's storage and shared by all
 * sticks.
 */
#include "toolkit/input/joystick/virtual_joystick.h"

#include <limits>

#include "engine/camera/screen.h"
#include "engine/core/time.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "toolkit/input/joystick/skin.h"
#include "toolkit/input/touch/touch_input_handler.h"

namespace BriskTools::VirtualJoysticks {

namespace {
// Compared with a squared length, so it stands for a distance of 0.00001 pixels.
constexpr float kSamePoint = 1e-10f;  // squared pixels

struct Density {
    float dpi = VirtualJoystick::fallbackDpi;
    float pxPerCm = VirtualJoystick::fallbackDpi / VirtualJoystick::inchToCm;
};
Density& Shared() {
    return Engine::Runtime::Current().GetStorage().Get<Density>();
}
}  // namespace

void JoystickInput::Describe(Engine::TypeBuilder<JoystickInput>& type) {
    type.Name("BriskTools.VirtualJoysticks.JoystickInput");
    type.Field("Value", &JoystickInput::Value)
        .Field("Normalized", &JoystickInput::Normalized)
        .Field("Magnitude", &JoystickInput::Magnitude);
}

void JoystickTap::Describe(Engine::TypeBuilder<JoystickTap>& type) {
    type.Name("BriskTools.VirtualJoysticks.JoystickTap");
    type.Field("Position", &JoystickTap::Position);
}

// Only the settings and the two events are described; the touch state is rebuilt while running.
void VirtualJoystick::Describe(Engine::TypeBuilder<VirtualJoystick>& type) {
    Engine::DescribeEnum<JoystickTypes>({{"Default", JoystickTypes::Default},
                                         {"Follow", JoystickTypes::Follow},
                                         {"Fixed", JoystickTypes::Fixed},
                                         {"Reset", JoystickTypes::Reset}});
    Engine::DescribeEnum<DeadZoneTypes>(
        {{"None", DeadZoneTypes::None}, {"First", DeadZoneTypes::First}, {"Every", DeadZoneTypes::Every}});
    type.Name("BriskTools.VirtualJoysticks.VirtualJoystick").Base<Engine::Component>();
    type.Field("activeAtStart", &VirtualJoystick::activeAtStart)
        .Field("movementRadius", &VirtualJoystick::movementRadius)
        .Field("joystickType", &VirtualJoystick::joystickType)
        .Field("followSmoothTime", &VirtualJoystick::followSmoothTime)
        .Field("fixedExtraRadius", &VirtualJoystick::fixedExtraRadius)
        .Field("deadZoneType", &VirtualJoystick::deadZoneType)
        .Field("deadZoneRadius", &VirtualJoystick::deadZoneRadius)
        .Field("OnInput", &VirtualJoystick::OnInput)
        .Field("OnTap", &VirtualJoystick::OnTap);
    type.Method("Reset", &VirtualJoystick::Reset);
}

float VirtualJoystick::PxPerCm() {
    return Shared().pxPerCm;
}

float VirtualJoystick::Dpi() {
    return Shared().dpi;
}

// The skin is looked up once. Without one the stick still produces input, as each use of the skin
// checks for null.
void VirtualJoystick::OnCreated() {
    Skin* skin = GetComponentInChildren<Skin>(true);
    virtualJoystickSkin = skin;
    if (skin) skin->Initialize(*this);
}

void VirtualJoystick::Start() {
    if (activeAtStart) Activate(true);
}

void VirtualJoystick::Activate(bool force) {
    if (isActivated && !force) return;
    isActivated = true;
    // Makes the next Update look up home again, so a home that moved while the stick was inactive
    // is picked up.
    isInitiated = false;
    Density& d = Shared();
    // A screen that reports 0 has an unknown density; keeping the 0 would make the radius zero
    // pixels and the division in Update meaningless.
    d.dpi = Engine::Screen::Dpi() == 0 ? fallbackDpi : Engine::Screen::Dpi();
    d.pxPerCm = d.dpi / inchToCm;
    // Must follow the density update, because skins size themselves from PxPerCm in OnActivate.
    if (Skin* skin = virtualJoystickSkin.Get()) skin->OnActivate();

    TouchInput::TouchManager& touches = TouchInput::TouchInputHandler::TOUCH_MANAGER();
    touches.OnTap.AddOnce(this, &VirtualJoystick::OnTouchTap);
    touches.OnTouchDown.AddOnce(this, &VirtualJoystick::OnTouchDown);
    touches.OnTouchHeld.AddOnce(this, &VirtualJoystick::OnTouchHeld);
    touches.OnTouchUp.AddOnce(this, &VirtualJoystick::OnTouchUp);
}

void VirtualJoystick::Deactivate(bool force) {
    if (!isActivated && !force) return;
    // Before the first frame after an activation the anchor is not known yet.
    if (!isInitiated) ResolveAnchor();
    isActivated = false;
    // The input values are not cleared here; Update does that on its next run, as it does not
    // depend on isActivated.
    isFingerOnScreen = false;
    startPosition = currentPosition = AnchorPosition();
    if (Skin* skin = virtualJoystickSkin.Get()) skin->OnDeactivate();

    TouchInput::TouchManager& touches = TouchInput::TouchInputHandler::TOUCH_MANAGER();
    touches.OnTap.Remove(this, &VirtualJoystick::OnTouchTap);
    touches.OnTouchDown.Remove(this, &VirtualJoystick::OnTouchDown);
    touches.OnTouchHeld.Remove(this, &VirtualJoystick::OnTouchHeld);
    touches.OnTouchUp.Remove(this, &VirtualJoystick::OnTouchUp);
}

// Later OnTouchHeld calls are ignored until a new touch goes down. The positions stay as they are
// and the skin is not told.
void VirtualJoystick::Reset() {
    isFingerOnScreen = false;
}

void VirtualJoystick::ResolveAnchor() {
    Engine::RectTransform* home = nullptr;
    if (Skin* skin = virtualJoystickSkin.Get()) home = skin->InitialPosition();
    // Falls back to the stick's own transform when there is no skin or the skin names no home.
    initialPositionTransform = home ? &home->GetTransform() : &GetTransform();
    isInitiated = true;
    startPosition = currentPosition = AnchorPosition();
}

// Read afresh on each call, so a home that moves is followed at the next touch or release.
Engine::Vector2 VirtualJoystick::AnchorPosition() const {
    const Engine::Transform* anchor = initialPositionTransform.Get();
    return Engine::Vector2((anchor ? *anchor : GetTransform()).Position());
}

void VirtualJoystick::OnTouchDown(const TouchInput::FingerTouch& finger) {
    if (joystickType == JoystickTypes::Fixed) {
        // Measured in centimetres, like the settings. With radius 1 and extra 0.5 at 160 dpi, a
        // touch 100 pixels away is about 1.59 cm off and is refused, which leaves the finger flag
        // unset. An accepted touch keeps the start at home, so landing off centre is already a
        // push.
        float cm = glm::distance(finger.current, AnchorPosition()) / PxPerCm();
        if (cm > movementRadius + fixedExtraRadius) return;
    } else {
        startPosition = finger.current;
    }
    isFingerOnScreen = true;
    currentPosition = finger.current;
    deltaFingerPosition = Engine::Vector2{0};
    if (Skin* skin = virtualJoystickSkin.Get()) skin->OnDown();
}

void VirtualJoystick::OnTouchHeld(const TouchInput::FingerTouch& finger) {
    // Drops the movement of a touch that a Fixed stick refused, or that Reset has forgotten.
    if (!isFingerOnScreen) return;
    currentPosition = finger.current;
    deltaFingerPosition = finger.delta();
}

void VirtualJoystick::OnTouchUp(const TouchInput::FingerTouch&) {
    isFingerOnScreen = false;
    // Only Reset needs sending home: a Fixed stick's start never left it, while Default and Follow
    // stay where they are so that their skin can fade out in place.
    if (joystickType == JoystickTypes::Reset)
        startPosition = currentPosition = AnchorPosition();
    else
        currentPosition = startPosition;  // the knob recentres where the stick stands
    if (Skin* skin = virtualJoystickSkin.Get()) skin->OnUp();
}

void VirtualJoystick::OnTouchTap(const TouchInput::FingerTouch& finger) {
    if (!OnTap.Empty()) OnTap.Invoke(JoystickTap{finger.current});
}

void VirtualJoystick::Update() {
    if (!isInitiated) ResolveAnchor();

    if (isFingerOnScreen) {
        const float r = PxPerCm() * movementRadius;  // the radius in pixels
        // With a radius of 63 pixels, a finger 31.5 pixels to the right gives an input of (0.5,
        // 0).
        Engine::Vector2 offset = currentPosition - startPosition;
        // On the start point the input keeps its last direction.
        if (glm::dot(offset, offset) >= kSamePoint) input = offset / r;
        // Taken before the clamp, so it can be longer than 1: 126 pixels over a 63 pixel radius
        // gives a raw (2, 0) and an input of (1, 0).
        inputRaw = input;
        inputDelta = deltaFingerPosition / r;
        const float m = glm::length(input);
        inputMagnitude = m;
        inputNormalized = m > 0 ? input / m : Engine::Vector2{0};
        if (m > 1) {
            input = inputNormalized;
            inputMagnitude = 1;
            // The finger is past the rim. A Follow stick moves its base toward the point one
            // radius short of the finger: start 0, finger 100 and radius 63 aim at 37. The move is
            // eased over followSmoothTime with no speed limit, and the knob stays under the finger
            // meanwhile.
            if (joystickType == JoystickTypes::Follow) {
                // The base trails the finger, one radius behind it.
                startPosition = Engine::Maths::SmoothDamp(
                    startPosition, currentPosition - inputNormalized * r, followVelocity, followSmoothTime,
                    std::numeric_limits<float>::infinity(), Engine::Time::Delta());
            } else {
                currentPosition = startPosition + inputNormalized * r;  // the knob stops at the rim
            }
        } else {
            // Back inside the radius the base stands still, so the next chase must start from rest
            // and not with the old speed.
            followVelocity = Engine::Vector2{0};
        }

        // With a dead zone of 0.1 and magnitudes 0.05, 0.2, 0.05, Every passes only the second
        // frame, while First passes the second and all later ones of that touch. None passes from
        // the first movement on. The test is strict, so exactly 0.1 does not pass.
        switch (deadZoneType) {
            case DeadZoneTypes::Every: inputIsMinValid = inputMagnitude > deadZoneRadius; break;
            case DeadZoneTypes::First: inputIsMinValid = inputIsMinValid || inputMagnitude > deadZoneRadius; break;
            case DeadZoneTypes::None: inputIsMinValid = inputIsMinValid || inputMagnitude > 0; break;
        }
        // The dead zone gates only the event and the flag. The input is neither zeroed nor
        // rescaled, so code that polls InputNormalized, as BallControler does, also sees pushes
        // inside the zone.
        if (inputIsMinValid && !OnInput.Empty()) OnInput.Invoke(JoystickInput{input, inputNormalized, inputMagnitude});
    } else {
        // Clearing the flag arms the First and None modes for the next touch. OnInput is not
        // raised here, so listeners get no closing zero on release.
        input = inputRaw = inputDelta = inputNormalized = Engine::Vector2{0};
        inputMagnitude = 0;
        inputIsMinValid = false;
    }

    // Runs last, touched or not, so the skin draws this frame's final positions.
    if (Skin* skin = virtualJoystickSkin.Get()) skin->OnUpdate();
}

}  // namespace BriskTools::VirtualJoysticks
