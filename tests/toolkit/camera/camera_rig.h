#pragma once
// A camera rig read from data, as scenes hold one: the real camera with its
// brain and the manager, and three managed cameras along the X axis.

#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/scene/scene_object.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/camera/camera_manager.h"
#include "toolkit/camera/managed_camera.h"

namespace ToolkitTests {

struct CameraRigFixture : RunFixture {
    static constexpr const char* kManagerType = "BriskTools.CameraManager.CameraManager";

    CameraRigFixture() {
        WriteFile(content / "assets" / "Slow.json",
                  R"({"type": "BriskTools.CameraManager.Transition", "fields": {"duration": 1, "style": "Linear"}})");
        WriteRig("Rig", "");
    }

    /// MainCamera at the origin becomes current when created, Side at x 4,
    /// Sphere at x 8; the manager's own transition is Slow. Extra objects
    /// are appended as they stand.
    void WriteRig(const std::string& scene, const std::string& extra, const std::string& prefix = "") {
        auto managed = [&](const std::string& name, float x, const std::string& fields) {
            return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
                   R"(, 0, 0], "components": [{"type": "Engine.VirtualCamera"},
                     {"type": "BriskTools.CameraManager.ManagedVirtualCamera", "fields": {)" +
                   fields + "}}]}";
        };
        WriteFile(content / "scenes" / (scene + ".json"),
                  R"({"objects": [{"name": ")" + prefix + R"(CameraManager", "components": [
                        {"type": "Engine.Camera"}, {"type": "Engine.CameraBrain"},
                        {"type": ")" +
                      std::string(kManagerType) + R"(", "fields": {"defaultTransition": {"$asset": "Slow"}}}]}, )" +
                      managed(prefix + "MainCamera", 0, R"("setCurrentAtAwake": true)") + ", " +
                      managed(prefix + "Side", 4, "") + ", " + managed(prefix + "Sphere", 8, "") + extra + "]}");
    }

    Engine::Scene* Load(const std::string& name) {
        auto op = rt->Scenes().LoadAdditive(name);
        for (int i = 0; i < 5 && !op->done; ++i) Frame();
        EXPECT_TRUE(op->done && !op->failed) << name;
        return op->scene;
    }
    /// Starts a run with the rig loaded.
    BriskTools::CameraManager::CameraManager& StartRig() {
        Restart();
        Load("Rig");
        auto* m = BriskTools::CameraManager::CameraManager::Existing();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    void Step(double seconds) { rt->Frame(seconds); }
    /// Frames of dt seconds until seconds have passed.
    void Play(double seconds, double dt = 0.05) {
        for (double t = 0; t < seconds - 1e-6; t += dt) Step(dt);
    }

    BriskTools::CameraManager::CameraManager& Manager() {
        return *BriskTools::CameraManager::CameraManager::Existing();
    }
    BriskTools::CameraManager::ManagedCamera& Cam(const std::string& name) { return *Manager().GetManagedCamera(name); }
    Engine::Camera& RealCamera() { return *Manager().GetCamera(); }
    Engine::Vector3 ViewPosition() { return RealCamera().GetTransform().Position(); }
    int Priority(const std::string& name) { return Cam(name).GetVirtualCamera()->Priority(); }
};

}  // namespace ToolkitTests
