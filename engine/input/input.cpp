#include "engine/input/input.h"

#include <algorithm>

namespace Engine {

InputSystem& InputSystem::Get() {
    return Runtime::Current().GetSystem<InputSystem>();
}

void InputSystem::Attach(Runtime& rt) {
    rt.AddSystem(Phase::Input, *this, 0);
}

void InputSystem::PointerDown(int pointer, Vector2 position) {
    pending_.push_back({Raw::Down, pointer, position});
}
void InputSystem::PointerMove(int pointer, Vector2 position) {
    pending_.push_back({Raw::Move, pointer, position});
}
void InputSystem::PointerUp(int pointer, Vector2 position) {
    pending_.push_back({Raw::Up, pointer, position});
}
void InputSystem::PointerCancel(int pointer) {
    pending_.push_back({Raw::Cancel, pointer, {}});
}

const Touch* InputSystem::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputSystem::RunPhase(Phase) {
    // Fingers reported as ended last frame free their ids now.
    for (const Touch& t : touches_)
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            std::erase_if(fingers_, [&](const Finger& f) { return f.id == t.fingerId; });
    for (Finger& f : fingers_) f.previous = f.position;

    auto live = [&](int pointer) -> Finger* {
        for (Finger& f : fingers_)
            if (f.pointer == pointer && !f.ending && !f.canceled) return &f;
        return nullptr;
    };
    for (const Raw& raw : pending_) {
        Finger* f = live(raw.pointer);
        switch (raw.kind) {
            case Raw::Down: {
                if (f) break;
                int id = 0;
                while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& g) { return g.id == id; })) ++id;
                Finger n;
                n.pointer = raw.pointer;
                n.id = id;
                n.position = n.previous = raw.position;
                n.beganThisFrame = true;
                fingers_.push_back(n);
                break;
            }
            case Raw::Move:
                if (f) f->position = raw.position;
                break;
            case Raw::Up:
                if (f) {
                    f->position = raw.position;
                    f->ending = true;
                }
                break;
            case Raw::Cancel:
                if (f) f->canceled = true;
                break;
        }
    }
    pending_.clear();

    // A finger that began this frame reports its end in the next one.
    touches_.clear();
    for (Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaPosition = f.position - f.previous;
        if (f.beganThisFrame)
            t.phase = TouchPhase::Began;
        else if (f.canceled)
            t.phase = TouchPhase::Canceled;
        else if (f.ending)
            t.phase = TouchPhase::Ended;
        else
            t.phase = t.deltaPosition != Vector2(0) ? TouchPhase::Moved : TouchPhase::Stationary;
        f.beganThisFrame = false;
        touches_.push_back(t);
    }
    std::sort(touches_.begin(), touches_.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
}

}  // namespace Engine
