/*
 * Samples object counts and memory at intervals during a play and judges at the end whether they
 * grew. Observe, called after frames, appends to the list of samples that Check and Report later
 * read. Check takes the peaks of the first and last windows through Most and compares them, so
 * StartAt has to set the beginning of the stretch before Check runs.
 */
#include "tests/playtest/footprint.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/core/ref.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/flow/world/game_manager.h"

namespace Playtest {

namespace {

// Counts the transform itself plus its whole subtree, without looking at active state, so a lone
// object gives 1.
size_t CountUnder(const Engine::Transform& t) {
    size_t n = 1;
    for (const Engine::Transform* child : t.Children()) n += CountUnder(*child);
    return n;
}

}  // namespace

size_t Footprint::SceneObjects() {
    size_t n = 0;
    for (const auto& scene : Engine::Runtime::Current().Scenes().All())
        for (const Engine::SceneObject* root : scene->Roots()) n += CountUnder(root->GetTransform());
    return n;
}

double Footprint::ResidentMb() {
    // The second figure is the resident set, in pages.
    std::ifstream statm("/proc/self/statm");
    // An unreadable file gives 0 instead of an error, so a 0 here means no reading. With 4096-byte
    // pages, 25600 resident pages come to 100 MB.
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double Footprint::HeapInUseMb() {
    // What the allocator has handed out and not had back: growth here is
    // memory held, where the resident set can also grow by fragmentation.
    const struct mallinfo2 info = mallinfo2();
    // Blocks the allocator maps directly are not part of uordblks, so hblkhd is added to count
    // large allocations too.
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void Footprint::Observe(double played) {
    if (played < next_) return;
    auto* game = Garage::GameManager::Existing();
    if (!game || game->IsLevelLoading() || !game->CurrentWorld()) return;
    // Set only once a sample is really taken: if one is due at 120 s but a level loads until 131
    // s, it is taken then and the next is due at 191 s.
    next_ = played + kEvery;
    Sample s;
    s.at = played;
    s.world = game->LevelIndex();
    s.objects = SceneObjects();
    if (Engine::Registry* registry = Engine::Registry::Current()) s.entities = registry->LiveCount();
    s.residentMb = ResidentMb();
    s.heapMb = HeapInUseMb();
    samples_.push_back(s);
    if (print_) {
        // Flushed, so that a long play stopped early still shows what it held.
        std::printf("footprint at %6.0f s: world %d, %zu objects, %zu entities, %.1f MB resident, %.1f MB in use\n",
                    s.at, s.world, s.objects, s.entities, s.residentMb, s.heapMb);
        std::fflush(stdout);
    }
}

// Each peak is taken on its own, so the result may mix several samples; a range without samples
// gives zeros.
Footprint::Sample Footprint::Most(const std::vector<Sample>& samples, double from, double to) {
    Sample most;
    for (const Sample& s : samples) {
        if (s.at < from || s.at >= to) continue;
        most.objects = std::max(most.objects, s.objects);
        most.entities = std::max(most.entities, s.entities);
        most.residentMb = std::max(most.residentMb, s.residentMb);
    }
    return most;
}

std::vector<std::string> Footprint::Check(double window) const {
    std::vector<std::string> faults;
    const double end = samples_.empty() ? start_ : samples_.back().at;
    // Two full windows keep the compared stretches from overlapping. Without samples the length is
    // 0.
    if (end - start_ < 2 * window) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "only %.0f s sampled from %.0f s on: too short to compare two stretches of %.0f s", end - start_,
                      start_, window);
        faults.emplace_back(line);
        return faults;
    }
    const Sample first = Most(samples_, start_, start_ + window);
    // The upper bound is exclusive, so the extra second lets the last sample, which lies exactly
    // at end, count.
    const Sample last = Most(samples_, end - window, end + 1);
    const auto grew = [&](const char* what, double was, double is, double slack) {
        // With a slack of 0.02, 1000 objects may become 1015 unreported, but not 1030.
        if (is <= was * (1 + slack)) return;
        char line[200];
        std::snprintf(line, sizeof line, "%s grew from at most %.1f in the first %.0f s to %.1f in the last", what, was,
                      window, is);
        faults.emplace_back(line);
    };
    grew("scene objects", static_cast<double>(first.objects), static_cast<double>(last.objects), kObjectsSlack);
    grew("live entities", static_cast<double>(first.entities), static_cast<double>(last.entities), kObjectsSlack);
    grew("resident memory (MB)", first.residentMb, last.residentMb, kMemorySlack);
    return faults;
}

Engine::Json Footprint::Report() const {
    Engine::Json samples = Engine::Json::array();
    for (const Sample& s : samples_)
        samples.push_back({{"at", s.at},
                           {"world", s.world},
                           {"objects", s.objects},
                           {"entities", s.entities},
                           {"resident_mb", s.residentMb},
                           {"heap_mb", s.heapMb}});
    // Samples from before the compared stretch are included; compared_from tells them apart.
    return {{"compared_from", start_}, {"samples", samples}};
}

}  // namespace Playtest
