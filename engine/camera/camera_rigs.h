#pragma once
// Camera rigs: components that place the virtual camera on their own object
// each frame, late, before the brain reads it. Most compose the views of
// cameras they drive (a list, a mix, the first clear one, one per animator
// state); the free look orbits a target by two axes.
//
// Driven cameras are usually children, and should be disabled so that the
// brain never picks one of them on its own; the rig moves each after its
// targets itself. The rig's own virtual camera should have no targets.

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/camera/camera_blend.h"
#include "engine/camera/virtual_camera.h"

namespace Engine {

class CameraRig : public Component {
public:
    static void Describe(TypeBuilder<CameraRig>& type);
    /// The virtual camera on the rig's object, which the rig places.
    VirtualCamera* Output() const { return GetComponent<VirtualCamera>(); }
    void LateUpdate() override;

protected:
    /// The view to give the output, or none to leave it where it stands.
    virtual std::optional<CameraState> Compose(float deltaTime) = 0;
    /// A driven camera's view after moving it after its targets.
    static CameraState Driven(VirtualCamera& camera, float deltaTime);
};

/// One step of a blend list: blend in from the previous step's camera (not
/// for the first), then hold.
struct BlendListInstruction {
    Ref<VirtualCamera> camera;
    float hold = 2;  // seconds
    CameraBlend blend;
    static void Describe(TypeBuilder<BlendListInstruction>& type);
};

/// Plays its steps in order from the moment it is shown; at the end it holds
/// the last one, or starts again when it loops.
class BlendListCamera final : public CameraRig {
public:
    static void Describe(TypeBuilder<BlendListCamera>& type);
    std::vector<BlendListInstruction>& Instructions() { return instructions_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// The step being blended into or held; -1 with no steps.
    int CurrentInstruction() const { return current_; }

protected:
    void OnEnabled() override { elapsed_ = 0; }
    std::optional<CameraState> Compose(float deltaTime) override;

private:
    std::vector<BlendListInstruction> instructions_;
    bool loop_ = false;
    float elapsed_ = 0;
    int current_ = -1;
};

/// Gives the first camera of highest priority whose line to its look-at
/// target is clear of volumes on the obstacle layers; a camera with no
/// look-at target is always clear. Changes of shot cut.
class ClearShot final : public CameraRig {
public:
    static void Describe(TypeBuilder<ClearShot>& type);
    std::vector<Ref<VirtualCamera>>& Cameras() { return cameras_; }
    void SetObstacleMask(uint32_t mask) { obstacleMask_ = mask; }
    /// The camera given last frame; null before the first or with none.
    VirtualCamera* LiveChild() const { return live_.Get(); }

protected:
    std::optional<CameraState> Compose(float deltaTime) override;

private:
    bool IsClear(const VirtualCamera& camera) const;
    std::vector<Ref<VirtualCamera>> cameras_;
    uint32_t obstacleMask_ = ~0u;
    Ref<VirtualCamera> live_;
};

/// A height and a distance from the target, for the free look's orbits.
struct CameraOrbit {
    float height = 2;
    float radius = 6;
    static void Describe(TypeBuilder<CameraOrbit>& type);
};

/// Orbits the follow target, looking at it: the X axis is the bearing in
/// degrees (0 behind the target along world −Z), the Y axis goes from the
/// low orbit at 0 to the high one at 1.
class FreeLook final : public CameraRig {
public:
    static void Describe(TypeBuilder<FreeLook>& type);
    Transform* Follow() const { return follow_.Get(); }
    void SetFollow(Transform* target) { follow_ = target; }
    float XAxis() const { return xAxis_; }
    float YAxis() const { return yAxis_; }
    /// Wraps the bearing to [0, 360) and clamps the height to [0, 1].
    void SetAxes(float x, float y);

protected:
    std::optional<CameraState> Compose(float deltaTime) override;

private:
    Ref<Transform> follow_;
    CameraOrbit lowOrbit_{0.5f, 5};
    CameraOrbit highOrbit_{6, 3};
    float xAxis_ = 0;
    float yAxis_ = 0.5f;
};

/// Mixes its cameras' views by weight; weights need not add up to 1. With
/// no positive weight it leaves the view alone.
class MixingCamera final : public CameraRig {
public:
    static void Describe(TypeBuilder<MixingCamera>& type);
    std::vector<Ref<VirtualCamera>>& Cameras() { return cameras_; }
    /// Missing weights count as 0.
    std::vector<float>& Weights() { return weights_; }

protected:
    std::optional<CameraState> Compose(float deltaTime) override;

private:
    std::vector<Ref<VirtualCamera>> cameras_;
    std::vector<float> weights_;
};

/// A camera for one state of an animator, by the state's name.
struct StateCamera {
    std::string state;
    Ref<VirtualCamera> camera;
    static void Describe(TypeBuilder<StateCamera>& type);
};

/// Gives the camera listed for the animated target's current state, else the
/// first listed. Changes of state cut.
class StateDrivenCamera final : public CameraRig {
public:
    static void Describe(TypeBuilder<StateDrivenCamera>& type);
    std::vector<StateCamera>& States() { return states_; }

protected:
    std::optional<CameraState> Compose(float deltaTime) override;

private:
    Ref<Animator> animatedTarget_;
    std::vector<StateCamera> states_;
};

}  // namespace Engine
