/*
 * Turns the object afresh each late update from the direction to the camera, then flattens the
 * locked local angles. The rotation is built from fixed world directions rather than added to the
 * last one, so nothing accumulates between frames. Locking has to follow the turn, which would
 * otherwise overwrite the zeroed angles.
 */
#include "toolkit/camera/camera_facer.h"

#include <glm/geometric.hpp>
#include <utility>

#include "engine/camera/camera.h"
#include "engine/reflection/type_builder.h"

void CameraFacer::Describe(Engine::TypeBuilder<CameraFacer>& type) {
    Engine::DescribeEnum<Axis>({{"xPositive", Axis::xPositive},
                                {"xNegative", Axis::xNegative},
                                {"yPositive", Axis::yPositive},
                                {"yNegative", Axis::yNegative},
                                {"zPositive", Axis::zPositive},
                                {"zNegative", Axis::zNegative}});
    // A bit set: data gives a number, or one of these names.
    Engine::DescribeEnum<AxisFlags>(
        {{"none", AxisFlags::none}, {"x", AxisFlags::x}, {"y", AxisFlags::y}, {"z", AxisFlags::z}});
    type.Name("CameraFacer").Base<Engine::Component>();
    type.Field("faceCamera", &CameraFacer::faceCamera)
        .Field("facingAxis", &CameraFacer::facingAxis)
        .Field("lockedAxes", &CameraFacer::lockedAxes)
        .Field("_camera", &CameraFacer::_camera);
}

Engine::Transform* CameraFacer::targetCamera() {
    // The main camera is looked up while no camera is held, and the result is kept. Null is
    // returned if there is no main camera either, and LateUpdate then leaves the rotation alone.
    if (!_camera)
        if (Engine::Camera* main = Engine::Camera::Main()) _camera = &main->GetTransform();
    return _camera.Get();
}

void CameraFacer::LateUpdate() {
    if (!faceCamera) return;
    Engine::Transform* camera = targetCamera();
    if (!camera) return;
    Engine::Transform& t = GetTransform();
    Engine::Vector3 d = camera->Position() - t.Position();
    // The squared length is compared, so this stops at a distance of about 0.000001 units, where
    // there is no usable direction to normalize.
    if (glm::dot(d, d) < 1e-12f) return;
    d = Engine::Maths::Normalized(d);
    switch (facingAxis) {
        case Axis::xPositive: t.SetRotation(Engine::Maths::FromToRotation(Engine::Maths::Right, d)); break;
        // A negative axis faces the camera when its positive side points away. With the camera at
        // (0, 0, 10) and the object at the origin, d is (0, 0, 1), Right is turned to (0, 0, -1),
        // and the object's -X side looks at the camera.
        case Axis::xNegative: t.SetRotation(Engine::Maths::FromToRotation(Engine::Maths::Right, -d)); break;
        case Axis::yPositive: t.SetRotation(Engine::Maths::FromToRotation(Engine::Maths::Up, d)); break;
        case Axis::yNegative: t.SetRotation(Engine::Maths::FromToRotation(Engine::Maths::Up, -d)); break;
        case Axis::zPositive: t.SetRotation(Engine::Maths::LookRotation(d)); break;
        case Axis::zNegative: t.SetRotation(Engine::Maths::LookRotation(-d)); break;
    }
    // One axis at a time, each reading the angles back, in the order x, y, z.
    for (auto [flag, axis] : {std::pair{AxisFlags::x, 0}, std::pair{AxisFlags::y, 1}, std::pair{AxisFlags::z, 2}}) {
        // lockedAxes is a sum of bits: 5 locks x (1) and z (4), while y is skipped because 5 & 2
        // is 0.
        if ((static_cast<int32_t>(lockedAxes) & static_cast<int32_t>(flag)) == 0) continue;
        Engine::Vector3 euler = t.LocalEulerAngles();
        euler[axis] = 0;
        t.SetLocalEulerAngles(euler);
    }
}
