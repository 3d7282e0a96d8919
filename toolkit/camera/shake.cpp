/*
 * Computes a shake's offset for the current moment from its start time, seed and extents, with no
 * state stepped from frame to frame. A played copy needs Initialize first; ComputeMatrix then
 * scales noise by the eased extents, and IsDone tells when the copy can be dropped. Stop rewrites
 * the settings as a one-second fade, so the ending takes the same path.
 */
#include "toolkit/camera/shake.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/time.h"
#include "engine/runtime.h"
#include "toolkit/camera/camera_manager.h"

namespace BriskTools::CameraManager {

void Shake::Describe(Engine::TypeBuilder<Shake>& type) {
    Engine::DescribeEnum<SmoothTypes>({{"Constant", SmoothTypes::Constant},
                                       {"EaseIn", SmoothTypes::EaseIn},
                                       {"EaseOut", SmoothTypes::EaseOut},
                                       {"EaseInOut", SmoothTypes::EaseInOut}});
    Engine::DescribeEnum<NoiseTypes>({{"Perlin", NoiseTypes::Perlin}, {"Sin", NoiseTypes::Sin}});
    type.Name("BriskTools.CameraManager.Shake").Base<Engine::Asset>();
    type.Field("smooth", &Shake::smooth)
        .Field("noise", &Shake::noise)
        .Field("moveExtent", &Shake::moveExtent)
        .Field("rotateExtent", &Shake::rotateExtent)
        .Field("speed", &Shake::speed)
        .Field("loop", &Shake::loop)
        .Field("duration", &Shake::duration);
}

Shake& Shake::Create(SmoothTypes smooth, NoiseTypes noise, const Engine::Vector3& moveExtent,
                     const Engine::Vector3& rotateExtent, float speed) {
    // The duration of 0 is a filler: Initialize gives a looping shake its one-second fade-in
    // length.
    return Create(smooth, noise, moveExtent, rotateExtent, speed, true, 0);
}

Shake& Shake::Create(SmoothTypes smooth, NoiseTypes noise, const Engine::Vector3& moveExtent,
                     const Engine::Vector3& rotateExtent, float speed, float duration) {
    return Create(smooth, noise, moveExtent, rotateExtent, speed, false, duration);
}

Shake& Shake::Create(SmoothTypes smooth, NoiseTypes noise, const Engine::Vector3& moveExtent,
                     const Engine::Vector3& rotateExtent, float speed, bool loop, float duration) {
    Shake& s = Engine::Asset::Make<Shake>("Shake");
    s.smooth = smooth;
    s.noise = noise;
    s.moveExtent = moveExtent;
    s.rotateExtent = rotateExtent;
    s.speed = speed;
    s.loop = loop;
    s.duration = duration;
    return s;
}

Shake* Shake::Play() const {
    CameraManager* manager = CameraManager::Instance();
    return manager ? manager->ShakePlay(*this) : nullptr;
}

void Shake::Initialize() {
    startTime = Engine::Time::Now();
    Engine::Random& random = Engine::Runtime::Current().GetRandom();
    // A separate offset on each axis keeps the three from moving alike, and shakes started
    // together from matching.
    seed.x = random.Range(0.0f, SEED_RANGE);
    seed.y = random.Range(0.0f, SEED_RANGE);
    seed.z = random.Range(0.0f, SEED_RANGE);
    if (loop) {
        // A looping shake never fades out by itself.
        duration = TRANSITION_DURATION;
        // Left as they are, both styles would reach zero extents after the first second and stay
        // there, as a looping shake is never done. EaseInOut keeps its fade-in as EaseIn; EaseOut
        // has none to keep.
        if (smooth == SmoothTypes::EaseInOut) smooth = SmoothTypes::EaseIn;
        if (smooth == SmoothTypes::EaseOut) smooth = SmoothTypes::Constant;
    }
}

void Shake::Stop(bool immediate) {
    // Stop leaves a state that meets this test, so a repeated call does not restart the fade.
    if (!loop && duration <= TRANSITION_DURATION) return;
    loop = false;
    smooth = SmoothTypes::EaseOut;
    duration = TRANSITION_DURATION;
    // Setting the start back by the whole fade makes the elapsed fraction 1 at once.
    startTime = Engine::Time::Now() - (immediate ? TRANSITION_DURATION : 0);
}

float Shake::Progress() const {
    // A timed shake without a positive length is over at once.
    if (!(duration > 0)) return 1;
    const float fraction = Engine::Maths::Clamp01((Engine::Time::Now() - startTime) / duration);
    // Fast at first, then slowing: halfway through, progress is sin(π/4), about 0.71.
    return std::sin(fraction * Engine::Maths::Pi / 2);
}

bool Shake::IsDone() const {
    // Progress of a looping shake reaches 1 after its fade-in, so loop has to be tested too.
    return !loop && Progress() >= 1;
}

float Shake::ApplyEaseOutSin(float start, float end, float value) {
    return (end - start) * std::sin(value * Engine::Maths::Pi / 2) + start;
}

Engine::Vector3 Shake::AdjustExtents(const Engine::Vector3& extents, SmoothTypes smoothType) const {
    const float p = Progress();
    switch (smoothType) {
        case SmoothTypes::Constant: return extents;
        case SmoothTypes::EaseIn: return extents * p;
        case SmoothTypes::EaseOut: return extents * (1 - p);
        // EaseInOut peaks at half the extents where p is 0.5, a third of the way through the
        // duration, since sin(π/6) = 0.5.
        case SmoothTypes::EaseInOut: return p < 0.5f ? extents * p : extents * (1 - p);
    }
    return extents;
}

Engine::Vector3 Shake::ApplyNoise(const Engine::Vector3& target, const Engine::Vector3& amplitude) const {
    Engine::Vector3 out;
    for (int a = 0; a < 3; ++a) {
        // Perlin noise is shifted to centre on zero: a value of 0.75 with amplitude 4 gives 2 × 4
        // × 0.25 = 2.
        if (noise == NoiseTypes::Perlin)
            out[a] = 2 * amplitude[a] * (Engine::Maths::PerlinNoise(target[a], target[a]) - 0.5f);
        else
            out[a] = amplitude[a] * std::sin(target[a]);
    }
    return out;
}

Engine::Matrix4 Shake::ComputeMatrix() const {
    const float t = Engine::Time::Now();
    // One input drives both the move and the turn, so they go in step.
    const Engine::Vector3 target = speed * (seed + Engine::Vector3(t));
    const Engine::Vector3 zero(0);
    const Engine::Vector3 move = moveExtent == zero ? zero : ApplyNoise(target, AdjustExtents(moveExtent, smooth));
    // The quaternion takes w first, so 1, 0, 0, 0 is no turn.
    const Engine::Quaternion turn =
        rotateExtent == zero ? Engine::Quaternion(1, 0, 0, 0)
                             : Engine::Maths::FromEuler(ApplyNoise(target, AdjustExtents(rotateExtent, smooth)));
    // The turn applies first, then the move, so the move is not itself rotated.
    return glm::translate(Engine::Matrix4(1), move) * glm::mat4_cast(turn);
}

}  // namespace BriskTools::CameraManager
