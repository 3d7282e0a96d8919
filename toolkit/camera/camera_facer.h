#pragma once
// CameraFacer: a billboard. Late in every frame it turns one axis of its
// object towards the camera (the main camera unless one is given), then
// zeroes the local Euler angles of the locked axes, x first.
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class CameraFacer final : public Engine::Component {
public:
    enum class Axis : int32_t {
        xPositive = 0,
        xNegative = 1,
        yPositive = 2,
        yNegative = 3,
        zPositive = 4,
        zNegative = 5
    };
    enum class AxisFlags : int32_t { none = 0, x = 1, y = 2, z = 4 };

    static void Describe(Engine::TypeBuilder<CameraFacer>& type);

    /// The camera faced: the one set, else the main camera's, kept once found.
    Engine::Transform* targetCamera();
    void SetTargetCamera(Engine::Transform* camera) { _camera = camera; }

    bool faceCamera = true;
    Axis facingAxis = Axis::xPositive;
    AxisFlags lockedAxes = AxisFlags::none;

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Transform> _camera;
};
