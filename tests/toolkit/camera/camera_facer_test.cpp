// Billboards: the chosen axis turns to the camera late in the frame, and
// locked axes are zeroed afterwards.
#include "toolkit/camera/camera_facer.h"

#include <glm/geometric.hpp>

#include "engine/scene/scene_object.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

struct CameraFacerTest : ToolkitTests::RunFixture {};

}  // namespace

TEST_F(CameraFacerTest, EachAxisTurnsTowardsTheCameraAndLocksZeroTheirAngles) {
    struct Case {
        CameraFacer::Axis axis;
        Engine::Vector3 local;  // the axis that must point at the camera
    };
    const Case cases[] = {
        {CameraFacer::Axis::xPositive, {1, 0, 0}}, {CameraFacer::Axis::xNegative, {-1, 0, 0}},
        {CameraFacer::Axis::yPositive, {0, 1, 0}}, {CameraFacer::Axis::yNegative, {0, -1, 0}},
        {CameraFacer::Axis::zPositive, {0, 0, 1}}, {CameraFacer::Axis::zNegative, {0, 0, -1}},
    };
    Restart();
    auto& camera = Engine::SceneObject::Create("Camera");
    camera.GetTransform().SetPosition({3, 4, -5});
    for (const Case& c : cases) {
        auto& marker = Engine::SceneObject::Create("Marker");
        marker.GetTransform().SetPosition({1, 0, 2});
        auto& facer = marker.AddComponent<CameraFacer>();
        facer.facingAxis = c.axis;
        facer.SetTargetCamera(&camera.GetTransform());
        Frame();
        Engine::Vector3 towards = glm::normalize(Engine::Vector3(3, 4, -5) - Engine::Vector3(1, 0, 2));
        EXPECT_NEAR(glm::dot(marker.GetTransform().TransformDirection(c.local), towards), 1, 1e-4)
            << static_cast<int>(c.axis);
        marker.Destroy();
    }

    // With yaw locked the -z side still tilts up towards the camera but
    // keeps facing the world's -Z.
    auto& marker = Engine::SceneObject::Create("Marker");
    auto& facer = marker.AddComponent<CameraFacer>();
    facer.facingAxis = CameraFacer::Axis::zNegative;
    facer.lockedAxes = CameraFacer::AxisFlags::y;
    facer.SetTargetCamera(&camera.GetTransform());
    Frame();
    EXPECT_NEAR(marker.GetTransform().LocalEulerAngles().y, 0, 1e-3);
    EXPECT_NEAR(marker.GetTransform().LocalEulerAngles().z, 0, 1e-3);

    // Switched off, it stays as it is.
    facer.faceCamera = false;
    marker.GetTransform().SetEulerAngles({0, 45, 0});
    Frame();
    EXPECT_NEAR(marker.GetTransform().LocalEulerAngles().y, 45, 1e-3);
}
