#pragma once
// ParticleSystem: puffs, sparkles and splashes.
//
// Its play state (playing, emitting, time in the cycle) runs on game time
// scaled by the simulation speed, in every frame, headless too, and is
// worked out from the emission settings alone: after Stop, or at the end of
// a cycle that does not loop, it stops emitting and still plays until the
// last particle emitted could have died (the last emission plus the longest
// start lifetime). The particles themselves are moved and built into a
// mesh only when drawn, from the same emission times, so the state reads
// the same with or without a window, and drawing never touches the run's
// random numbers.

#include <limits>
#include <vector>

#include "engine/render/dynamic_renderer.h"

namespace Engine {

enum class EmitterShape { Point, Sphere, Cone, Box };

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
    static void Describe(TypeBuilder<ParticleBurst>& type);
};

class ParticleSystem : public DynamicRenderer {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts a cycle; on a system that is stopping, emission starts again
    /// and the particles already out live on. Does nothing while emitting.
    void Play();
    /// Stops emitting; the system plays on until its particles have died.
    void Stop();
    /// Removes every particle; a system no longer emitting stops playing.
    void Clear();
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && elapsed_ < emitEnd_; }
    /// Seconds into the current cycle.
    float Time() const;
    /// Seconds of simulation since Play.
    float TotalTime() const { return elapsed_; }

    float Duration() const { return duration_; }
    void SetDuration(float d) { duration_ = d; }
    bool Loop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }
    float SimulationSpeed() const { return simulationSpeed_; }
    void SetSimulationSpeed(float s) { simulationSpeed_ = s; }
    /// Turning it off before the first frame undoes the play that enabling
    /// started, so code that adds a system and then sets it up works.
    void SetPlayOnAwake(bool p);
    void SetEmissionRate(float r) { rate_ = r; }
    const std::vector<ParticleBurst>& Bursts() const { return bursts_; }
    void SetBursts(std::vector<ParticleBurst> b) { bursts_ = std::move(b); }
    void SetStartColor(const Color& c) { startColor_ = c; }
    /// The longest a particle can live.
    float MaxLifetime() const;

    /// Particles alive after the last draw (none headless).
    size_t ParticleCount() const { return particles_.size(); }
    /// Moves the particles up to the play state's time; Collect calls it.
    void Simulate();
    void Collect(const CameraPass& camera, DrawList& out) override;
    /// Particles live in the world: they stay where they were emitted.
    bool BuildsInWorldSpace() const override { return true; }

    // Emission settings, read by Simulate and by the play state.
    Vector2 startLifetime{1, 1};  // lowest and highest, seconds
    Vector2 startSpeed{1, 1};
    Vector2 startSize{0.2f, 0.2f};
    float gravity = 0;  // times the usual pull
    EmitterShape shape = EmitterShape::Cone;
    float shapeRadius = 0.1f;
    float coneAngle = 25;  // degrees from the axis (local +Y)
    Vector3 boxSize{1, 1, 1};
    Color endColor{1, 1, 1, 0};  // multiplies the start colour at death
    float endSize = 1;           // multiplies the start size at death
    int maxParticles = 500;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

private:
    struct Particle {
        Vector3 position, velocity;
        float age, life, size;
    };
    /// Calls emit(time, index) for every emission in [from, to), to clipped to the end of emission.
    template <class F>
    void ForEachEmission(double from, double to, F&& emit) const;
    void Spawn(double time, uint64_t index, double now);

    float duration_ = 1;
    bool loop_ = true;
    float simulationSpeed_ = 1;
    bool playOnAwake_ = true;
    float rate_ = 10;
    std::vector<ParticleBurst> bursts_;
    Color startColor_ = Color::White();

    static constexpr double kNever = std::numeric_limits<double>::infinity();
    bool playing_ = false;
    bool autoPlayed_ = false;  // playing from enabling, with no frame run yet
    double elapsed_ = 0;       // simulation seconds since Play
    double cycleStart_ = 0;    // when the current run of cycles began
    double emitEnd_ = 0;       // when emission ends (kNever while looping)
    double lastEmission_ = -kNever;
    double clearedAt_ = -kNever;
    double simulated_ = 0;  // how far the particles have been moved
    uint64_t generation_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace Engine
