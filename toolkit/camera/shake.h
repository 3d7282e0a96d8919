#pragma once
// Shake: one procedural camera shake. It moves and turns the view in camera
// space by noise of a given speed, within extents that ease in or out over
// its duration; a looping shake keeps going until stopped. Playing hands a
// copy to the camera manager, which composes every running copy late in each
// frame and drops each once it is done.
#include "engine/maths/maths.h"
#include "engine/scene/asset.h"

namespace BriskTools::CameraManager {

class Shake final : public Engine::Asset {
public:
    enum class SmoothTypes { Constant = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };
    enum class NoiseTypes { Perlin = 0, Sin = 1 };

    /// Seconds of the fade-in of a looping shake and of the fade-out of a stop.
    static constexpr float TRANSITION_DURATION = 1;
    static constexpr float SEED_RANGE = 1000;

    static void Describe(Engine::TypeBuilder<Shake>& type);

    /// New transient assets: looping, lasting duration seconds, or either.
    static Shake& Create(SmoothTypes smooth, NoiseTypes noise, const Engine::Vector3& moveExtent,
                         const Engine::Vector3& rotateExtent, float speed);
    static Shake& Create(SmoothTypes smooth, NoiseTypes noise, const Engine::Vector3& moveExtent,
                         const Engine::Vector3& rotateExtent, float speed, float duration);
    static Shake& Create(SmoothTypes smooth, NoiseTypes noise, const Engine::Vector3& moveExtent,
                         const Engine::Vector3& rotateExtent, float speed, bool loop, float duration);

    /// Plays a copy through the camera manager and returns the copy.
    Shake* Play() const;
    /// Readies a copy to play from now, with a fresh seed.
    void Initialize();
    /// Fades out over a second, or ends at the next composition when
    /// immediate; a timed shake of a second or less ends by itself.
    void Stop(bool immediate);

    /// This frame's offset in camera space: a move and a turn, unit scale.
    Engine::Matrix4 ComputeMatrix() const;
    bool IsDone() const;
    /// sin(elapsed fraction × π/2), the fraction clamped to 0..1.
    float Progress() const;

    Engine::Vector3 AdjustExtents(const Engine::Vector3& extents, SmoothTypes smoothType) const;
    Engine::Vector3 ApplyNoise(const Engine::Vector3& target, const Engine::Vector3& amplitude) const;
    static float ApplyEaseOutSin(float start, float end, float value);

    SmoothTypes smooth = SmoothTypes::EaseOut;  // "The smooth type to use."
    NoiseTypes noise = NoiseTypes::Perlin;      // "The noise type to use."
    Engine::Vector3 moveExtent{0};              // "How much to move the camera, in local space." (units)
    Engine::Vector3 rotateExtent{0};            // "How much to rotate the camera, in local space." (degrees)
    float speed = 0;                            // "How fast to move the camera."
    bool loop = false;                          // "Loop the shake."
    float duration = 0;                         // "The duration of the shake; if is not looping."

private:
    Engine::Vector3 seed{0};
    float startTime = 0;  // game time
};

}  // namespace BriskTools::CameraManager
