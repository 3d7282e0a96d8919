#pragma once
// The camera-relative walking direction of a stick input, as every state
// steered by the stick reads it.
#include "engine/scene/transform.h"

namespace Garage::CharacterStates {

/// right * input.x + forward * input.y, with the camera's axes flattened on
/// the plane whose normal is up.
inline Engine::Vector3 CameraRelative(Engine::Vector2 input, const Engine::Transform* camera, Engine::Vector3 up) {
    auto flat = [&up](Engine::Vector3 v) { return Engine::Maths::Normalized(v - up * glm::dot(v, up)); };
    const Engine::Vector3 right = flat(camera ? camera->Right() : Engine::Maths::Right);
    const Engine::Vector3 forward = flat(camera ? camera->Forward() : Engine::Maths::Forward);
    return right * input.x + forward * input.y;
}

}  // namespace Garage::CharacterStates
