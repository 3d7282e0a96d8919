/*
 * Holds the steps of Singleton<T> that do not depend on T, so its instantiation code shares them
 * across component types.
 */
#include "toolkit/core/patterns/singleton.h"

namespace BriskTools::Core::DesignPatterns::Detail {

bool IsPendingRemoval(const Engine::Component& c) {
    if (c.IsDestroyPending()) return true;
    // Starts at the component's own transform, so a pending destroy on its own object counts too.
    for (const Engine::Transform* t = &c.GetTransform(); t; t = t->Parent())
        if (t->GetObject().IsDestroyPending()) return true;
    return false;
}

void Remove(Engine::Component& c, DestroyMode mode) {
    if (mode == DestroyMode::SceneObject) {
        c.GetObject().Destroy();
    } else {
        c.Destroy();
    }
}

void MarkPersistent(Engine::SceneObject& o) {
    Engine::Runtime::Current().Scenes().MarkPersistent(o);
}

}  // namespace BriskTools::Core::DesignPatterns::Detail
