#pragma once
// The scene's components of a type, looked up once a frame. The playtest
// reads the world many times between two frames, a look goes over every
// object of a world of thousands, and nothing changes between two frames.
#include <cstdint>
#include <vector>

#include "engine/runtime.h"

namespace Playtest {

/// Moves on with every new runtime: what was found in another is gone.
inline uint64_t& FoundRun() {
    static uint64_t run = 0;
    return run;
}

template <class T>
const std::vector<T*>& Found(bool includeInactive = false) {
    struct List {
        uint64_t run = ~uint64_t{0};
        int64_t frame = -1;
        std::vector<T*> items;
    };
    static List lists[2];
    List& list = lists[includeInactive ? 1 : 0];
    Engine::Runtime& rt = Engine::Runtime::Current();
    const int64_t frame = rt.GetClock().FrameCount();
    if (list.run != FoundRun() || list.frame != frame) {
        list.items.clear();
        rt.Scenes().FindObjectsOfType(list.items, includeInactive);
        list.run = FoundRun();
        list.frame = frame;
    }
    return list.items;
}

}  // namespace Playtest
