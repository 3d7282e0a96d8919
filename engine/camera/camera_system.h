#pragma once
// CameraSystem: the run's cameras, virtual cameras and brains. Late in each
// frame (after late updates) it moves the shown virtual cameras after their
// targets, then lets every brain pick, blend and write its real camera.

#include <cstdint>
#include <vector>

#include "engine/runtime.h"

namespace Engine {

class Camera;
class VirtualCamera;
class CameraBrain;

class CameraSystem final : public System {
public:
    /// The run's system, made on first use.
    static CameraSystem& Get() { return Runtime::Current().GetSystem<CameraSystem>(); }
    /// The run's system if it exists; teardown uses this to create nothing.
    static CameraSystem* Find();

    void Attach(Runtime& runtime) { runtime.AddSystem(Phase::Camera, *this); }
    void RunPhase(Phase phase) override;

    // Enabled components, in the order they were enabled.
    const std::vector<Camera*>& Cameras() const { return cameras_; }

    /// The shown virtual camera a brain would go to: the highest priority,
    /// and among equals the one shown or re-prioritised last.
    VirtualCamera* HighestPriority() const;

    // For the components themselves.
    void Add(Camera& c) { cameras_.push_back(&c); }
    void Remove(Camera& c) { std::erase(cameras_, &c); }
    void Add(VirtualCamera& c) { virtualCameras_.push_back(&c); }
    void Remove(VirtualCamera& c) { std::erase(virtualCameras_, &c); }
    void Add(CameraBrain& b) { brains_.push_back(&b); }
    void Remove(CameraBrain& b) { std::erase(brains_, &b); }
    /// A rising count that orders shows and priority changes.
    uint64_t NextSequence() { return ++sequence_; }

private:
    std::vector<Camera*> cameras_;
    std::vector<VirtualCamera*> virtualCameras_;
    std::vector<CameraBrain*> brains_;
    uint64_t sequence_ = 0;
};

}  // namespace Engine
