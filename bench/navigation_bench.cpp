// Costs of building a navigation mesh and of planning paths on it.

#include <benchmark/benchmark.h>

#include "engine/navigation/nav_mesh.h"

namespace {

// A 60 x 60 floor with a grid of solid blocks, about the size of a garage.
Engine::NavGeometry Garage() {
    Engine::NavGeometry g;
    const Engine::Quaternion none(1, 0, 0, 0);
    g.AddBox(Engine::Vector3(0, -0.5f, 0), Engine::Vector3(60, 1, 60), none, true);
    for (int x = -2; x <= 2; ++x)
        for (int z = -2; z <= 2; ++z)
            g.AddBox(Engine::Vector3(x * 10.0f, 1, z * 10.0f), Engine::Vector3(4, 2, 2), none, false);
    return g;
}

void BuildMesh(benchmark::State& state) {
    Engine::NavGeometry g = Garage();
    for (auto _ : state) {
        Engine::NavMesh mesh;
        benchmark::DoNotOptimize(mesh.Build(g));
    }
}
BENCHMARK(BuildMesh)->Unit(benchmark::kMillisecond);

void FindPathAcross(benchmark::State& state) {
    Engine::NavMesh mesh;
    mesh.Build(Garage());
    for (auto _ : state) {
        auto path = mesh.FindPath(Engine::Vector3(-28, 0, -28), Engine::Vector3(28, 0, 27));
        benchmark::DoNotOptimize(path.corners.data());
    }
}
BENCHMARK(FindPathAcross)->Unit(benchmark::kMicrosecond);

}  // namespace
