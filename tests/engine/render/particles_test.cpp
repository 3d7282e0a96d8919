// Particle systems: the play state runs on game time in every frame and is
// the same whether or not anything is drawn.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/particles.h"
#include "engine/runtime.h"

using namespace Engine;

namespace {

// One runtime per test, so each test runs on a game clock and a random generator of its own. A
// test that compares two systems makes both from one Fixture, which puts them on the same frames.
struct Fixture {
    Runtime rt{{}};
    // Play on awake is turned off only after the component has been added to an active object; the
    // first test runs a frame before Play to show that this is still in time.
    ParticleSystem& Make(float duration, bool loop, float rate, float lifetime) {
        SceneObject& o = SceneObject::Create("fx");
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.SetPlayOnAwake(false);
        ps.SetDuration(duration);
        ps.SetLoop(loop);
        ps.SetEmissionRate(rate);
        // A range from shortest to longest: a lifetime of 0.5 gives particles that live 0.25 to
        // 0.5 s. The tests reckon with the upper end.
        ps.startLifetime = {lifetime / 2, lifetime};
        return ps;
    }
    /// Frames of 0.1 s until game time reaches t.
    void RunTo(float t) {
        while (rt.GetClock().Time() < t - 1e-4f) rt.Frame(0.1);
    }
};

}  // namespace

TEST(Particles, ACycleThatDoesNotLoopStopsEmittingThenPlaysUntilItsLastParticleCouldDie) {
    Fixture f;
    auto& ps = f.Make(1, false, 10, 0.5f);
    // This frame makes t0 differ from zero, so the times below hold only if the system counts from
    // Play and not from the start of the run.
    f.rt.Frame(0.1);
    EXPECT_FALSE(ps.IsPlaying()) << "not playing on awake";
    ps.Play();
    float t0 = f.rt.GetClock().Time();
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsEmitting());
    // RunTo stops 1e-4 short of its target. Without that margin, five steps of 0.1 s that add up
    // to slightly under t0 + 0.5 would cost a sixth frame, and Time() would read 0.6.
    f.RunTo(t0 + 0.5f);
    EXPECT_NEAR(ps.Time(), 0.5f, 1e-4f);
    f.RunTo(t0 + 1.0f);
    EXPECT_FALSE(ps.IsEmitting()) << "the duration is over";
    EXPECT_TRUE(ps.IsPlaying());
    // Without looping, the time stays at the duration instead of wrapping to 0.
    EXPECT_NEAR(ps.Time(), 1, 1e-4f);
    f.RunTo(t0 + 1.3f);
    EXPECT_TRUE(ps.IsPlaying()) << "the last particle, from 0.9 s, may live to 1.4 s";
    f.RunTo(t0 + 1.4f);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(ps.Duration(), 1);
}

TEST(Particles, StopAndClearEndEmissionAndPlay) {
    Fixture f;
    auto& looping = f.Make(1, true, 10, 1);
    auto& bursts = f.Make(2, false, 0, 1);
    // With a rate of 0 this burst is the only source. Its particles are dead by 0.5 + 1 = 1.5 s,
    // so the 2 s duration decides when play ends.
    bursts.SetBursts({{0.5f, 5}});
    auto& empty = f.Make(1, true, 0, 1);
    looping.Play();
    bursts.Play();
    empty.Play();
    float t0 = f.rt.GetClock().Time();
    f.RunTo(t0 + 2.5f);
    EXPECT_TRUE(looping.IsEmitting()) << "loops on";
    // Two whole cycles of 1 s have passed, and 2.5 wraps to 0.5.
    EXPECT_NEAR(looping.Time(), 0.5f, 1e-3f);
    EXPECT_FALSE(bursts.IsPlaying()) << "its burst at 0.5 s was dead by the end of its 2 s";
    looping.Stop();
    empty.Stop();
    EXPECT_FALSE(looping.IsEmitting());
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_FALSE(empty.IsPlaying()) << "never emitted, so nothing to wait for";
    // A particle emitted just before the Stop at 2.5 s may live to 3.5 s, so at 3.0 s it is Clear,
    // not age, that ends play.
    f.RunTo(t0 + 3.0f);
    EXPECT_TRUE(looping.IsPlaying());
    looping.Clear();
    EXPECT_FALSE(looping.IsPlaying()) << "cleared while not emitting: nothing left";

    // Play while stopping emits again; play while emitting changes nothing.
    looping.Play();
    // Half a second at 10 a second leaves particles alive, so the Stop that follows leaves the
    // system playing without emitting.
    f.RunTo(t0 + 3.5f);
    looping.Stop();
    looping.Play();
    EXPECT_TRUE(looping.IsEmitting());
    float before = looping.TotalTime();
    looping.Play();
    EXPECT_EQ(looping.TotalTime(), before);
}

TEST(Particles, SimulationSpeedScalesTheClockAndActivationPlaysOnAwake) {
    Fixture f;
    SceneObject& o = SceneObject::Create("foam");
    // Kept inactive during setup, so that play on awake starts with the speed and duration already
    // set.
    o.SetActive(false);
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.SetSimulationSpeed(0.1f);
    ps.SetDuration(5);
    o.SetActive(true);
    EXPECT_TRUE(ps.IsPlaying()) << "plays on awake";
    float t0 = f.rt.GetClock().Time();
    f.RunTo(t0 + 2);
    // Two seconds of game time at a speed of 0.1 advance the system by 0.2 s.
    EXPECT_NEAR(ps.Time(), 0.2f, 1e-3f);
    EXPECT_EQ(ps.SimulationSpeed(), 0.1f);
    o.SetActive(false);
    EXPECT_FALSE(ps.IsPlaying());
    o.SetActive(true);
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_NEAR(ps.Time(), 0, 1e-6f) << "a fresh start";
}

TEST(Particles, DrawingMovesParticlesButChangesNeitherThePlayStateNorTheRunsRandomNumbers) {
    Fixture f;
    auto& drawn = f.Make(1, false, 20, 0.5f);
    auto& hidden = f.Make(1, false, 20, 0.5f);
    drawn.SetBursts({{0, 4}});
    hidden.SetBursts({{0, 4}});
    drawn.gravity = hidden.gravity = 1;
    drawn.Play();
    hidden.Play();
    // Copied after both systems have started. If a frame or a Collect took a number from the run's
    // generator, the copy would lag behind and the last check would fail.
    Random copy = f.rt.GetRandom();
    size_t most = 0;
    // Twenty frames make 2 s, past the 1 + 0.5 s by which the last particle must be dead.
    for (int i = 0; i < 20; ++i) {
        f.rt.Frame(0.1);
        DrawList out;
        drawn.Collect(CameraPass{}, out);
        most = std::max(most, drawn.ParticleCount());
        ASSERT_EQ(drawn.IsPlaying(), hidden.IsPlaying()) << i;
        ASSERT_EQ(drawn.IsEmitting(), hidden.IsEmitting()) << i;
        ASSERT_EQ(drawn.Time(), hidden.Time()) << i;
        if (drawn.ParticleCount() > 0) {
            EXPECT_EQ(out.transparent.size(), 1u);
            EXPECT_EQ(drawn.BuiltMesh()->VertexCount(), drawn.ParticleCount() * 4);
        }
    }
    EXPECT_GE(most, 8u) << "20 a second living up to half a second, and the burst";
    // At most 20 * 0.5 = 10 particles from the rate are alive at once, plus the 4 of the burst.
    EXPECT_LE(most, 14u);
    EXPECT_EQ(drawn.ParticleCount(), 0u) << "all died by the end";
    EXPECT_EQ(hidden.ParticleCount(), 0u);
    EXPECT_EQ(hidden.BuiltMesh(), nullptr);
    EXPECT_EQ(copy.NextUInt(), f.rt.GetRandom().NextUInt());
}

TEST(Particles, TheSameSystemInTwoRunsDrawsTheSameParticlesWhereverItLivesInMemory) {
    auto draw = [](size_t padding) {
        // Other allocations first move the system elsewhere in memory.
        std::vector<std::unique_ptr<char[]>> pad;
        for (size_t i = 0; i < padding; ++i) pad.push_back(std::make_unique<char[]>(16 * (i + 1)));
        Fixture f;
        auto& fx = f.Make(1, true, 20, 1);
        fx.shape = EmitterShape::Sphere;
        fx.Play();
        f.RunTo(0.5f);
        DrawList out;
        fx.Collect(CameraPass{}, out);
        return fx.BuiltMesh() ? fx.BuiltMesh()->positions : std::vector<Vector3>{};
    };
    const std::vector<Vector3> first = draw(0);
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, draw(2000));
}
