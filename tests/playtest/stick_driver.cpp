#include "tests/playtest/stick_driver.h"

#include <algorithm>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/flow/world/game_manager.h"
#include "tests/playtest/found.h"
#include "toolkit/input/joystick/virtual_joystick.h"

namespace Playtest {

namespace {

/// Pixels of one stick radius on this screen.
float RadiusPixels() {
    auto* stick = Playtest::First<BriskTools::VirtualJoysticks::VirtualJoystick>();
    const float cm = stick ? stick->MovementRadius() : 1;
    return std::max(cm * BriskTools::VirtualJoysticks::VirtualJoystick::PxPerCm(), 8.0f);
}

/// The camera the stick is read against, found as the characters find it.
Engine::Transform* Camera() {
    if (auto* game = Garage::GameManager::Existing())
        if (Engine::Transform* main = game->MainCamera()) return main;
    std::vector<Engine::Camera*> cameras;
    Engine::Runtime::Current().Scenes().FindObjectsOfType<Engine::Camera>(cameras);
    Engine::Transform* found = nullptr;
    for (Engine::Camera* camera : cameras)
        if (camera->GetObject().Name() == "CameraManager" || !found) found = &camera->GetTransform();
    return found;
}

Engine::Vector3 Flat(Engine::Vector3 v) {
    v.y = 0;
    return Engine::Maths::Normalized(v);
}

}  // namespace

void StickDriver::Steer(Engine::Vector3 worldDirection, float magnitude) {
    Engine::Transform* camera = Camera();
    const Engine::Vector3 right = Flat(camera ? camera->Right() : Engine::Vector3(1, 0, 0));
    const Engine::Vector3 forward = Flat(camera ? camera->Forward() : Engine::Vector3(0, 0, 1));
    const Engine::Vector3 d = Flat(worldDirection);
    Engine::Vector2 push{glm::dot(d, right), glm::dot(d, forward)};
    const float length = glm::length(push);
    push = length > 1e-6f ? push / length * std::clamp(magnitude, 0.0f, 1.5f) : Engine::Vector2(0);
    if (!held_) down_ = true;
    held_ = true;
    lift_ = false;
    pushed_ = push;
}

void StickDriver::Release() {
    down_ = false;  // a landing not yet sent is simply dropped
    if (stickDown_) lift_ = true;
    held_ = false;
    pushed_ = Engine::Vector2(0);
}

void StickDriver::Tap(Engine::Vector2 at) {
    if (tapDown_ || tapPending_) return;
    tapAt_ = at;
    tapPending_ = true;
}

void StickDriver::Reset() {
    held_ = down_ = lift_ = stickDown_ = tapDown_ = tapPending_ = false;
    pushed_ = sent_ = Engine::Vector2(0);
}

void StickDriver::BeforeFrame() {
    Engine::InputSystem& input = Engine::InputSystem::Get();
    // One finger event a frame, and never the stick and a tap down together:
    // the game's touches follow a single finger, and a frame with two down
    // loses the other's landing or lift.
    if (tapDown_) {
        input.PointerUp(kTapFinger, tapAt_);
        tapDown_ = false;
        return;
    }
    if (tapPending_) {
        if (stickDown_) {
            // Lift the stick for the tap; it lands again afterwards if still held.
            input.PointerUp(kStickFinger, anchor_ + sent_);
            stickDown_ = lift_ = false;
            down_ = held_;
            return;
        }
        input.PointerDown(kTapFinger, tapAt_);
        tapPending_ = false;
        tapDown_ = true;
        return;
    }
    if (down_) {
        // The stick centres where the finger lands: land first, drag from the next frame.
        input.PointerDown(kStickFinger, anchor_);
        sent_ = Engine::Vector2(0);
        down_ = false;
        stickDown_ = true;
    } else if (lift_) {
        input.PointerUp(kStickFinger, anchor_ + sent_);
        lift_ = false;
        stickDown_ = false;
    } else if (held_ && stickDown_) {
        const Engine::Vector2 to = pushed_ * RadiusPixels();
        if (to != sent_) input.PointerMove(kStickFinger, anchor_ + to);
        sent_ = to;
    }
}

}  // namespace Playtest
