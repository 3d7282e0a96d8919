#pragma once
// One-shot listener lists of the input modules (the "next tap" kind).

#include <utility>

#include "engine/scheduling/event.h"

namespace BriskTools::Input {

/// Raises a one-shot list: it is emptied first, data-bound calls included,
/// so a listener added during the call waits for the next occurrence.
template <class... Args, class... A>
void RaiseOnce(Engine::Event<Args...>& event, A&&... args) {
    if (event.Empty()) return;
    Engine::Event<Args...> once = std::move(event);
    event.Clear();
    event.persistent.clear();
    once.Invoke(std::forward<A>(args)...);
}

}  // namespace BriskTools::Input
