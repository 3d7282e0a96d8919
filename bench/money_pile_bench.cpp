// Sweeping up a full money pile: 250 bundles from the shipped templates, a
// collecter that touches them all in one frame, and the frames until the
// pile is empty. Each iteration fills the pile again and sweeps it.
//
// The save folder is in memory for MoneyPileSweep, so that the figures are
// the game's own work, and on disk for MoneyPileSweepSavingToDisk.
//
// MoneyPileHourOfPlay plays an hour of filling and emptying.
//
// Reports idle_frame_us (a frame beside the full pile), sweep_mean_frame_us
// and sweep_max_frame_us (the frames of a sweep), sweep_frames, and
// objects_first and objects_last (the run's object count after the first and
// the last sweep), which must not grow.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "game/economy/vault/collectible.h"
#include "game/economy/vault/stack_settings.h"
#include "game/economy/vault/vault.h"
#include "game/economy/vault/vault_stack.h"
#include "game/game_types.h"

namespace {

using namespace BriskTools::Vault;

constexpr int kPileItems = 250;
constexpr int kMaxSweepFrames = 600;

class Sweeper final : public Engine::Component, public ICollecter {
public:
    static void Describe(Engine::TypeBuilder<Sweeper>& type) { type.Name("Bench.Sweeper").Base<Engine::Component>(); }
    bool Active() override { return true; }
    void OnCollect(Collectible&) override {}
    void OnSpend() override {}
    Engine::Vector3 Position() override { return GetTransform().Position(); }
    AccountPtr Account() override { return account; }
    AccountPtr account = std::make_shared<BriskTools::Vault::Account>("Sweeper");
};

double FrameSeconds(Engine::Runtime& rt) {
    auto t0 = std::chrono::steady_clock::now();
    rt.Frame(1.0 / 60.0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

/// The save folder: in memory, to time the game's own work, or on disk,
/// where the vault's once-a-second write (flushed to the device) shows.
std::filesystem::path SaveFolder(bool onDisk) {
    const std::filesystem::path memory("/dev/shm");
    const std::filesystem::path base =
        !onDisk && std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    return base / (onDisk ? "garage-bench-money-disk" : "garage-bench-money");
}

void RunSweep(benchmark::State& state, bool onDisk) {
    Garage::RegisterGameTypes();
    Engine::Runtime::Options options;
    options.contentDir = GARAGE_CONTENT_DIR;
    // Saves go to a folder of their own; the vault writes as it would in play.
    const std::filesystem::path data = SaveFolder(onDisk);
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    options.dataDir = data;
    Engine::Runtime rt(options);
    Engine::Log::SetEcho(true, false);

    Currency* money = Engine::ContentLibrary::Get().Load<Currency>("Money");
    if (!money) {
        state.SkipWithError("the baked content has no Money currency");
        return;
    }
    Engine::SceneObject& vaultObject = Engine::SceneObject::Create("Vault");
    vaultObject.SetActive(false);
    vaultObject.AddComponent<Vault>().items = {Engine::Ref<Currency>(money)};
    vaultObject.SetActive(true);

    Engine::SceneObject& pileObject = Engine::SceneObject::Create("Pile");
    pileObject.SetActive(false);
    auto& grid = pileObject.AddComponent<PackedStackSettings>();
    grid._itemBoundSize = {0.55f, 0.12f, 0.3f};
    grid._offset = {-1.4f, 0, -1.5f};
    auto& pile = pileObject.AddComponent<VaultCollectibleStack>();
    pile._currency = money;
    pileObject.SetActive(true);
    auto lane = std::make_shared<BriskTools::Vault::Account>("Lane");

    Engine::SceneObject& sweeperObject = Engine::SceneObject::Create("Sweeper");
    sweeperObject.GetTransform().SetPosition({100, 0, 100});
    sweeperObject.AddComponent<Engine::SphereCollider>().SetRadius(4);
    auto& sweeper = sweeperObject.AddComponent<Sweeper>();
    rt.Frame(1.0 / 60.0);
    pile.Link(lane);

    double idleSum = 0, sweepSum = 0, sweepMax = 0;
    int64_t idleFrames = 0, sweepFrames = 0, sweeps = 0;
    size_t objectsFirst = 0, objectsLast = 0;
    for (auto _ : state) {
        // Fill: the money lands from one point and settles in the grid.
        sweeperObject.GetTransform().SetPosition({100, 0, 100});
        lane->Gain(money, static_cast<float>(kPileItems), {0, 2, 3});
        for (int i = 0; i < 60; ++i) rt.Frame(1.0 / 60.0);
        for (int i = 0; i < 30; ++i, ++idleFrames) idleSum += FrameSeconds(rt);

        // Sweep: every item is touched in the same step.
        sweeperObject.GetTransform().SetPosition({0, 0.5f, 0});
        double cycle = 0;
        int frames = 0;
        while (frames < kMaxSweepFrames && (!pile.Items().empty() || Collectible::FlightCount() > 0)) {
            const double s = FrameSeconds(rt);
            cycle += s;
            sweepMax = std::max(sweepMax, s);
            ++frames;
        }
        for (int i = 0; i < 5; ++i) rt.Frame(1.0 / 60.0);  // removals settle
        sweepSum += cycle;
        sweepFrames += frames;
        ++sweeps;
        state.SetIterationTime(cycle);
        if (sweeps == 1) objectsFirst = rt.ObjectCount();
        objectsLast = rt.ObjectCount();
    }
    state.counters["idle_frame_us"] = idleSum / static_cast<double>(std::max<int64_t>(idleFrames, 1)) * 1e6;
    state.counters["sweep_mean_frame_us"] = sweepSum / static_cast<double>(std::max<int64_t>(sweepFrames, 1)) * 1e6;
    state.counters["sweep_max_frame_us"] = sweepMax * 1e6;
    state.counters["sweep_frames"] =
        static_cast<double>(sweepFrames) / static_cast<double>(std::max<int64_t>(sweeps, 1));
    state.counters["objects_first"] = static_cast<double>(objectsFirst);
    state.counters["objects_last"] = static_cast<double>(objectsLast);
    state.counters["collected"] = sweeper.account->Get(money);
    std::filesystem::remove_all(data);
}
void MoneyPileSweep(benchmark::State& state) {
    RunSweep(state, false);
}
void MoneyPileSweepSavingToDisk(benchmark::State& state) {
    RunSweep(state, true);
}
BENCHMARK(MoneyPileSweep)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(MoneyPileSweepSavingToDisk)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

/// This thread's processor time: a frame's own work, without the time the
/// machine gave to others (a wall-clock frame also shows waits on the disk).
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Bytes the allocator has handed out and not taken back.
double HeapInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

/// An hour of play beside one lane, in simulated time, saves on disk: a car
/// pays every few seconds, the pile fills and overflows, and the player
/// comes by now and then and sweeps it. Reports the worst frame in wall
/// time and in this thread's processor time (a gap between them is the
/// machine's, not the game's), the frames over 4 ms, and the object count
/// and heap in use at 5 and at 60 minutes, which must not grow; money_lost
/// must be 0.
void MoneyPileHourOfPlay(benchmark::State& state) {
    Garage::RegisterGameTypes();
    Engine::Runtime::Options options;
    options.contentDir = GARAGE_CONTENT_DIR;
    const std::filesystem::path data = SaveFolder(true);
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    options.dataDir = data;
    double worst = 0, worstCpu = 0, total = 0, objectsFirst = 0, objectsLast = 0, objectsMost = 0, heapFirst = 0,
           heapLast = 0;
    int64_t slowFrames = 0, frames = 0;
    int worstAt = 0, mostGhosts = 0;
    size_t fullest = 0;
    float gained = 0, lost = 0, collected = 0;
    for (auto _ : state) {
        Engine::Runtime rt(options);
        Engine::Log::SetEcho(true, false);
        Currency* money = Engine::ContentLibrary::Get().Load<Currency>("Money");
        if (!money) {
            state.SkipWithError("the baked content has no Money currency");
            return;
        }
        Engine::SceneObject& vaultObject = Engine::SceneObject::Create("Vault");
        vaultObject.SetActive(false);
        vaultObject.AddComponent<Vault>().items = {Engine::Ref<Currency>(money)};
        vaultObject.SetActive(true);
        Engine::SceneObject& pileObject = Engine::SceneObject::Create("Pile");
        pileObject.SetActive(false);
        auto& grid = pileObject.AddComponent<PackedStackSettings>();
        grid._itemBoundSize = {0.55f, 0.12f, 0.3f};
        grid._offset = {-1.4f, 0, -1.5f};
        auto& pile = pileObject.AddComponent<VaultCollectibleStack>();
        pile._currency = money;
        pile._spawnMode = VaultStack::SpawnMode::Jump;
        pileObject.SetActive(true);
        AccountPtr lane = Vault::Open("Lane");
        Engine::SceneObject& playerObject = Engine::SceneObject::Create("Player");
        playerObject.AddComponent<Engine::SphereCollider>().SetRadius(1.5f);
        auto& player = playerObject.AddComponent<Sweeper>();
        player.account = Vault::Open("Player");
        rt.Frame(1.0 / 60.0);
        pile.Link(lane);

        constexpr int kFps = 60, kMinute = 60 * kFps, kHour = 60 * kMinute;
        Engine::Random random(7);
        int nextCar = 0, visitEnds = -1, nextVisit = 40 * kFps;
        for (int f = 0; f < kHour; ++f) {
            if (f == nextCar) {  // a car pays 15 to 60, every 3 to 9 seconds
                const auto paid = static_cast<float>(random.Range(15, 61));
                lane->Gain(money, paid, {0, 1, 4});
                gained += paid;
                nextCar = f + random.Range(3 * kFps, 9 * kFps + 1);
            }
            if (f == nextVisit) {  // the player walks over the pile for a few seconds
                visitEnds = f + random.Range(2 * kFps, 5 * kFps);
                nextVisit = visitEnds + random.Range(20 * kFps, 90 * kFps);
            }
            const bool visiting = f < visitEnds;
            // Across the pile and back while visiting, far away otherwise.
            const float x =
                visiting ? -1.5f + 3.0f * static_cast<float>((f % 120) < 60 ? f % 60 : 60 - f % 60) / 60 : 50;
            playerObject.GetTransform().SetPosition({x, 0.5f, 0});
            const double cpu0 = ThreadCpuSeconds();
            const double s = FrameSeconds(rt);
            worstCpu = std::max(worstCpu, ThreadCpuSeconds() - cpu0);
            total += s;
            if (s > worst) worstAt = f;
            worst = std::max(worst, s);
            fullest = std::max(fullest, pile.Items().size());
            mostGhosts = std::max(mostGhosts, pile.Ghost());
            if (s > 0.004) ++slowFrames;
            ++frames;
            const auto objects = static_cast<double>(rt.ObjectCount());
            objectsMost = std::max(objectsMost, objects);
            if (f == 5 * kMinute) objectsFirst = objects, heapFirst = HeapInUse();
            if (f == kHour - 1) objectsLast = objects, heapLast = HeapInUse();
        }
        collected = player.account->Get(money);
        lost = gained - lane->Get(money) - collected;
        state.SetIterationTime(total);
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["mean_frame_us"] = total / static_cast<double>(std::max<int64_t>(frames, 1)) * 1e6;
    state.counters["worst_frame_us"] = worst * 1e6;
    state.counters["worst_frame_cpu_us"] = worstCpu * 1e6;
    state.counters["frames_over_4ms"] = static_cast<double>(slowFrames);
    state.counters["objects_at_5min"] = objectsFirst;
    state.counters["objects_at_60min"] = objectsLast;
    state.counters["objects_most"] = objectsMost;
    state.counters["heap_kb_at_5min"] = heapFirst / 1024;
    state.counters["heap_kb_at_60min"] = heapLast / 1024;
    state.counters["money_gained"] = gained;
    state.counters["money_lost"] = lost;
    state.counters["money_collected"] = collected;
    state.counters["pile_most_items"] = static_cast<double>(fullest);
    state.counters["pile_most_ghosts"] = mostGhosts;
    state.counters["worst_frame_at_s"] = worstAt / 60.0;
    std::filesystem::remove_all(data);
}
BENCHMARK(MoneyPileHourOfPlay)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
