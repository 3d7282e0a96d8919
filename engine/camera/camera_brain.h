#pragma once
// CameraBrain: sits on the real camera and, late in every frame, follows the
// shown virtual camera of highest priority. When that camera changes it
// blends from the previous view over the pair's custom blend or the default
// one, then writes the real camera's pose and lens.
//
// The first camera, and any after a frame with none shown, is taken at once.
// A blend interrupted by another change blends on from where the view stood.

#include <optional>
#include <vector>

#include "engine/camera/camera_blend.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scheduling/event.h"

namespace Engine {

class Camera;

/// Where a running blend stands. The brain's own time counts toward duration.
struct BlendProgress {
    Ref<VirtualCamera> from;  // empty when blending from a view left mid-blend
    Ref<VirtualCamera> to;
    float timeInBlend = 0;
    float duration = 0;
    bool IsComplete() const { return timeInBlend >= duration; }
};

class CameraBrain final : public Component {
public:
    static void Describe(TypeBuilder<CameraBrain>& type);

    /// The camera on the brain's object, which it drives.
    Camera* OutputCamera() const;

    const CameraBlend& DefaultBlend() const { return defaultBlend_; }
    void SetDefaultBlend(const CameraBlend& blend) { defaultBlend_ = blend; }
    const std::vector<CustomBlend>& CustomBlends() const { return customBlends_; }
    void SetCustomBlends(std::vector<CustomBlend> blends) { customBlends_ = std::move(blends); }
    /// The blend from one camera to another: the first custom blend naming
    /// both, then one naming only the target, then only the source, else the
    /// default.
    CameraBlend BlendBetween(const VirtualCamera* from, const VirtualCamera* to) const;
    /// Blends and damping count unscaled time instead of game time.
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    /// The camera the brain follows or blends toward; null before the first
    /// one is shown or while none is.
    VirtualCamera* ActiveCamera() const { return active_.Get(); }
    bool IsBlending() const { return blend_.has_value(); }
    /// The running blend, if any.
    std::optional<BlendProgress> ActiveBlend() const;
    /// Changes the running blend's time and duration; ignored with none.
    void SetActiveBlend(const BlendProgress& progress);

    /// Raised with the new camera and the previous one (either may be null)
    /// in the frame the active camera changes.
    Event<VirtualCamera*, VirtualCamera*> ActiveCameraChanged;
    /// Raised each frame after the real camera has been written.
    Event<CameraBrain*> CameraUpdated;

    /// Picks, blends and writes; the camera system calls it each frame.
    void UpdateBrain(VirtualCamera* best);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Blend {
        Ref<VirtualCamera> from;  // followed while it is shown
        CameraState fromState;    // its last state, or the view left mid-blend
        CameraBlend blend;
        float time = 0;
    };
    CameraState CurrentView() const;
    void Write(const CameraState& state);

    CameraBlend defaultBlend_;
    std::vector<CustomBlend> customBlends_;
    bool ignoreTimeScale_ = false;

    Ref<VirtualCamera> active_;
    std::optional<Blend> blend_;
    CameraState output_;
};

}  // namespace Engine
