#pragma once
// A run with a journal of trigger hooks, for the physics tests.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/character_mover.h"
#include "engine/physics/physics.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

namespace Engine::Testing {

/// Writes "self+other", "self=other" and "self-other" for enter, stay and exit.
class TriggerJournal : public Component {
public:
    static void Describe(TypeBuilder<TriggerJournal>& type) { type.Name("Test.TriggerJournal").Base<Component>(); }
    std::vector<std::string>* log = nullptr;
    std::function<void(Collider&)> onEnter;

protected:
    void OnTriggerEnter(Collider& other) override {
        Note('+', other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note('=', other); }
    void OnTriggerExit(Collider& other) override { Note('-', other); }

private:
    void Note(char what, Collider& other) {
        if (log) log->push_back(GetObject().Name() + what + other.GetObject().Name());
    }
};

struct PhysicsRun : ::testing::Test {
    Runtime rt{{}};
    std::vector<std::string> log;

    /// One fixed step.
    void Step() { rt.Frame(Clock::FixedStep); }
    /// The journal since the last call, as one line.
    std::string Take() {
        std::string s;
        for (const std::string& l : log) s += (s.empty() ? "" : " ") + l;
        log.clear();
        return s;
    }
    template <class C>
    C& Make(const std::string& name, Vector3 position, bool trigger, Transform* parent = nullptr) {
        SceneObject& o = SceneObject::Create(name, parent);
        o.GetTransform().SetPosition(position);
        C& c = o.AddComponent<C>();
        c.SetIsTrigger(trigger);
        o.AddComponent<TriggerJournal>().log = &log;
        return c;
    }
};

}  // namespace Engine::Testing
