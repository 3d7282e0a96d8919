/*
 * Runs the camera phase: shown virtual cameras move first, so the brains then blend from this
 * frame's poses.
 */
#include "engine/camera/camera_system.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"

namespace Engine {

CameraSystem* CameraSystem::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->GetStorage().Find<CameraSystem>() : nullptr;
}

VirtualCamera* CameraSystem::HighestPriority() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : virtualCameras_) {
        if (!c->IsLive()) continue;
        // Sequence numbers settle equal priorities: with both at 10, sequence 7 beats 4.
        if (!best || c->Priority() > best->Priority() ||
            (c->Priority() == best->Priority() && c->Sequence() > best->Sequence()))
            best = c;
    }
    return best;
}

void CameraSystem::RunPhase(Phase) {
    // Callbacks may show, hide or remove cameras: walk over snapshots.
    float dt = Time::Delta();
    std::vector<Ref<VirtualCamera>> rigs(virtualCameras_.begin(), virtualCameras_.end());
    for (auto& ref : rigs)
        if (VirtualCamera* c = ref.Get(); c && c->IsLive()) c->UpdateRig(dt);
    std::vector<Ref<CameraBrain>> brains(brains_.begin(), brains_.end());
    // HighestPriority is asked again for each brain, because an earlier brain's event handlers may
    // have changed which cameras are shown. Get() gives null for brains removed since the
    // snapshot.
    for (auto& ref : brains)
        if (CameraBrain* b = ref.Get(); b && b->IsActiveAndEnabled()) b->UpdateBrain(HighestPriority());
}

}  // namespace Engine
