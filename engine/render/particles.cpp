/*
 * Keeps a particle system's play state running each frame and, when a camera draws it, moves the
 * particles and builds a camera-facing quad for each. ForEachEmission turns the settings into
 * emission times for a stretch of time: Update walks it to learn the last emission, Simulate to
 * call Spawn. Both work from elapsed_, cycleStart_ and emitEnd_, while simulated_ marks how far
 * the particles have got. Each stretch must begin where the one before ended, or emissions are
 * lost or doubled.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// A small generator of its own, so drawing never draws from the run's.
struct Hash {
    uint64_t state;
    float Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The top 24 bits fit a float exactly, so the result stays in [0, 1) and never rounds up
        // to 1.
        return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    }
    float Range(const Vector2& r) { return r.x + (r.y - r.x) * Next(); }
    Vector3 InSphere() {
        // A point drawn in the cube lands inside the unit sphere about half the time; after eight
        // misses the centre is used.
        for (int i = 0; i < 8; ++i) {
            Vector3 p{Next() * 2 - 1, Next() * 2 - 1, Next() * 2 - 1};
            if (glm::dot(p, p) <= 1) return p;
        }
        return Vector3(0);
    }
};

// The longest step particles move at once: a gap of 0.05 s is walked as 0.0333 and then 0.0167.
constexpr double kStep = 1.0 / 30.0;

}  // namespace

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
    type.Name("Engine.ParticleBurst");
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    DescribeEnum<EmitterShape>({{"Point", EmitterShape::Point},
                                {"Sphere", EmitterShape::Sphere},
                                {"Cone", EmitterShape::Cone},
                                {"Box", EmitterShape::Box}});
    type.Name("Engine.ParticleSystem").Base<DynamicRenderer>();
    type.Field("duration", &ParticleSystem::duration_)
        .Field("loop", &ParticleSystem::loop_)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed_)
        .Field("playOnAwake", &ParticleSystem::playOnAwake_)
        .Field("rate", &ParticleSystem::rate_)
        .Field("bursts", &ParticleSystem::bursts_)
        .Field("startColor", &ParticleSystem::startColor_)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("shape", &ParticleSystem::shape)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("boxSize", &ParticleSystem::boxSize)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("maxParticles", &ParticleSystem::maxParticles);
    type.Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear);
}

float ParticleSystem::MaxLifetime() const {
    return std::max({startLifetime.x, startLifetime.y, 0.0f});
}

float ParticleSystem::Time() const {
    double t = elapsed_ - cycleStart_;
    // With a duration of 1, a looping system 2.5 s in reads 0.5, and one that does not loop is
    // held at 1. Zero returns early because fmod by 0 gives NaN.
    if (duration_ <= 0) return 0;
    return static_cast<float>(loop_ ? std::fmod(t, static_cast<double>(duration_)) : std::min(t, double(duration_)));
}

template <class F>
void ParticleSystem::ForEachEmission(double from, double to, F&& emit) const {
    from = std::max(from, cycleStart_);
    to = std::min(to, emitEnd_);
    if (from >= to) return;
    if (rate_ > 0) {
        double r = rate_;
        // Emission k falls k / r after cycleStart_, and rounding both ends up makes the range
        // half-open. At rate 10, [0.05, 0.25) gives k = 1 and 2; the next stretch begins with 3.
        auto first = static_cast<int64_t>(std::ceil((from - cycleStart_) * r));
        auto end = static_cast<int64_t>(std::ceil((to - cycleStart_) * r));
        for (int64_t k = first; k < end; ++k)
            emit(cycleStart_ + static_cast<double>(k) / r, static_cast<uint64_t>(k) << 1);
    }
    double d = duration_;
    if (d <= 0) return;
    for (size_t b = 0; b < bursts_.size(); ++b) {
        const ParticleBurst& burst = bursts_[b];
        double base = cycleStart_ + burst.time;
        // Here c counts cycles. With a duration of 2 and a burst at 0.5, [2.4, 2.6) gives c0 = 1
        // and c1 = 2, so the burst fires once, at 2.5.
        auto c0 = static_cast<int64_t>(std::max(0.0, std::ceil((from - base) / d)));
        auto c1 = static_cast<int64_t>(std::ceil((to - base) / d));
        if (!loop_) c1 = std::min<int64_t>(c1, 1);
        // The lowest index bit is 1 for bursts and 0 for rate emissions. Burst indices stay
        // distinct for up to 64 bursts of up to 1048576 particles.
        for (int64_t c = c0; c < c1; ++c)
            for (int j = 0; j < burst.count; ++j)
                emit(base + static_cast<double>(c) * d,
                     (((static_cast<uint64_t>(c) * 64 + b) << 20 | static_cast<uint64_t>(j)) << 1) | 1);
    }
}

void ParticleSystem::Play() {
    // Cleared even when already emitting: an explicit Play takes over an automatic start, so
    // SetPlayOnAwake(false) no longer undoes it.
    autoPlayed_ = false;
    if (IsEmitting()) return;
    // Only a fresh start resets the clocks and takes a new generation, which changes the seeds in
    // Spawn. A stopping system keeps its clock, so living particles go on ageing.
    if (!playing_) {
        elapsed_ = simulated_ = 0;
        lastEmission_ = clearedAt_ = -kNever;
        particles_.clear();
        ++generation_;
    }
    playing_ = true;
    cycleStart_ = elapsed_;
    emitEnd_ = loop_ ? kNever : elapsed_ + std::max(duration_, 0.0f);
}

void ParticleSystem::Stop() {
    if (!playing_) return;
    // The minimum keeps an earlier end when Stop is called again. With the last emission at 0.9, a
    // longest life of 1 and Stop at 1.2, playing_ holds until elapsed_ reaches 1.9.
    emitEnd_ = std::min(emitEnd_, elapsed_);
    if (lastEmission_ < clearedAt_ || elapsed_ >= lastEmission_ + MaxLifetime()) playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
    clearedAt_ = elapsed_;
    // Without this, emissions from before the clear that were not yet drawn would still be spawned
    // by the next Simulate.
    simulated_ = std::max(simulated_, elapsed_);
    if (!IsEmitting()) playing_ = false;
}

void ParticleSystem::Update() {
    autoPlayed_ = false;
    if (!playing_) return;
    double prev = elapsed_;
    elapsed_ += static_cast<double>(Runtime::Current().GetClock().DeltaTime()) * std::max(simulationSpeed_, 0.0f);
    // Rate emissions are walked before bursts, so times can arrive out of order; hence the
    // maximum.
    ForEachEmission(prev, elapsed_, [this](double t, uint64_t) { lastEmission_ = std::max(lastEmission_, t); });
    if (IsEmitting()) return;
    // Nothing left alive: no emission since the last clear, or the last one has lived its longest.
    if (lastEmission_ < clearedAt_ || elapsed_ >= lastEmission_ + MaxLifetime()) playing_ = false;
}

void ParticleSystem::OnEnabled() {
    DynamicRenderer::OnEnabled();  // listed for drawing
    if (!playOnAwake_ || playing_) return;
    Play();
    // Must follow Play, which resets the flag.
    autoPlayed_ = true;
}

void ParticleSystem::SetPlayOnAwake(bool p) {
    playOnAwake_ = p;
    if (!p && autoPlayed_) playing_ = autoPlayed_ = false;
}

void ParticleSystem::OnDisabled() {
    DynamicRenderer::OnDisabled();
    playing_ = false;
    particles_.clear();
    elapsed_ = simulated_ = 0;
}

void ParticleSystem::Spawn(double time, uint64_t index, double now) {
    // Emissions over the cap are dropped here but still counted by Update, so the cap does not
    // alter the play state.
    if (particles_.size() >= static_cast<size_t>(std::max(maxParticles, 0))) return;
    // Seeded by the system's slot, not its address, so that a run draws the same every time.
    const uint64_t slot = (static_cast<uint64_t>(SlotIndex()) << 32) | SlotGeneration();
    Hash h{index * 0x2545F4914F6CDD1Dull + generation_ * 0x9E3779B97F4A7C15ull + slot * 0xD6E8FEB86659FD93ull};
    Vector3 pos(0), dir(0, 1, 0);
    switch (shape) {
        case EmitterShape::Point: dir = h.InSphere(); break;
        case EmitterShape::Sphere:
            pos = h.InSphere() * shapeRadius;
            dir = pos;
            break;
        case EmitterShape::Cone: {
            // One draw sets both place and lean, so the middle goes straight up and the rim leans
            // most. At spread 0.25 and coneAngle 25, the particle starts at half the radius and
            // tilts 6.25 degrees.
            float a = h.Next() * 2 * Maths::Pi, spread = h.Next();
            Vector3 across{std::cos(a), 0, std::sin(a)};
            pos = across * (shapeRadius * std::sqrt(spread));
            float tilt = coneAngle * Maths::Deg2Rad * spread;
            dir = Vector3(0, std::cos(tilt), 0) + across * std::sin(tilt);
            break;
        }
        case EmitterShape::Box: pos = Vector3(h.Next() - 0.5f, h.Next() - 0.5f, h.Next() - 0.5f) * boxSize; break;
    }
    // Normalizing a zero vector gives NaN; a sphere of radius 0 would get there.
    if (glm::length(dir) < 1e-6f) dir = Vector3(0, 1, 0);
    const Matrix4& world = GetTransform().LocalToWorld();
    Particle p;
    p.position = Vector3(world * Vector4(pos, 1));
    // The w of 0 leaves out translation, and normalizing again keeps the object's scale from
    // changing the speed.
    p.velocity = glm::normalize(Vector3(world * Vector4(glm::normalize(dir), 0))) * h.Range(startSpeed);
    p.life = std::max(h.Range(startLifetime), 1e-3f);
    p.size = h.Range(startSize);
    p.age = 0;
    // Move it on for the part of the step since it was emitted.
    auto late = static_cast<float>(now - time);
    p.position += p.velocity * late;
    p.age = late;
    if (p.age < p.life) particles_.push_back(p);
}

void ParticleSystem::Simulate() {
    if (clearedAt_ > simulated_) {
        particles_.clear();
        simulated_ = clearedAt_;
    }
    // Not drawn for a long while: only what is still alive matters.
    double keep = MaxLifetime() + kStep;
    // With a longest life of 1, a system undrawn for 10 s restarts at about 8.97 instead of
    // walking all the steps.
    if (elapsed_ - simulated_ > keep) {
        particles_.clear();
        simulated_ = elapsed_ - keep;
    }
    Vector3 pull(0, -9.81f * gravity, 0);
    while (simulated_ < elapsed_) {
        double to = std::min(elapsed_, simulated_ + kStep);
        auto dt = static_cast<float>(to - simulated_);
        for (Particle& p : particles_) {
            p.velocity += pull * dt;
            p.position += p.velocity * dt;
            p.age += dt;
        }
        // The dead go first to free room under maxParticles. Spawning comes after the move because
        // Spawn already carries a new particle to the end of the step.
        std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
        ForEachEmission(simulated_, to, [&](double t, uint64_t i) { Spawn(t, i, to); });
        simulated_ = to;
    }
}

void ParticleSystem::Collect(const CameraPass& camera, DrawList& out) {
    if (!playing_ && particles_.empty()) return;
    Simulate();
    Mesh& m = OwnMesh();
    m.Clear();
    m.submeshes.resize(1);
    // glm indexes columns first, so these are the first two rows of the view matrix: the camera's
    // right and up in world space.
    Vector3 right{camera.view[0][0], camera.view[1][0], camera.view[2][0]};
    Vector3 up{camera.view[0][1], camera.view[1][1], camera.view[2][1]};
    Vector3 toward = glm::cross(up, right);  // towards the camera
    for (const Particle& p : particles_) {
        // Stays below 1, since particles at or past their life are removed. Halfway through, size
        // 0.2 with endSize 0 gives s = 0.05, a quad 0.1 across.
        float t = p.age / p.life;
        float s = p.size * Maths::Lerp(1, endSize, t) * 0.5f;
        Color fade = Maths::Lerp(Color::White(), endColor, t);
        Color c{startColor_.r * fade.r, startColor_.g * fade.g, startColor_.b * fade.b, startColor_.a * fade.a};
        auto first = static_cast<uint32_t>(m.positions.size());
        const Vector2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const Vector2& k : corners) {
            m.positions.push_back(p.position + (right * k.x + up * k.y) * s);
            m.uvs.push_back(k * 0.5f + 0.5f);
            m.colors.push_back(c);
            m.normals.push_back(toward);
        }
        m.submeshes[0].insert(m.submeshes[0].end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    }
    m.MarkChanged();
    // The corners are already in world space, so the item's matrix is the identity.
    Emit(Matrix4(1), out, ShaderKind::UI);
}

}  // namespace Engine
