/*
 * Queues what the host reports between frames and turns it into one frame's input when the Input
 * phase runs. Pointer events are replayed in order onto a list of fingers, which lives from frame
 * to frame, and the touches are then rebuilt from that list. Keys and wheel turns are simply
 * handed over by swapping the queues. Readers see the same input until the next run of the phase.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace Engine {

InputSystem& InputSystem::Get() {
    return Runtime::Current().GetSystem<InputSystem>();
}

void InputSystem::Attach(Runtime& rt) {
    rt.AddSystem(Phase::Input, *this);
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
    // A cancel carries no position; the zero is never read, and the finger stays where it last
    // was.
    pending_.push_back({Raw::Cancel, pointer, Vector2{0}});
}

void InputSystem::TypeText(std::string utf8) {
    if (!utf8.empty()) pendingKeys_.push_back({Key::Text, std::move(utf8)});
}
void InputSystem::PressKey(Key key) {
    // Key::Text has no meaning without its text, so it can come only through TypeText.
    if (key != Key::Text) pendingKeys_.push_back({key, {}});
}
void InputSystem::Scroll(Vector2 position, float steps) {
    if (steps != 0) pendingScrolls_.push_back({position, steps});
}

// The result points into touches_, which is rebuilt in each input phase, so it must not be kept
// beyond the frame.
const Touch* InputSystem::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputSystem::RunPhase(Phase) {
    // The swap brings in the queued events and the clear drops those of the last frame, while both
    // buffers keep their memory for reuse.
    keys_.swap(pendingKeys_);
    pendingKeys_.clear();
    scrolls_.swap(pendingScrolls_);
    pendingScrolls_.clear();

    // Touches reported as ended last frame free their ids now.
    std::erase_if(fingers_, [](const Finger& f) { return f.ending && !f.beganThisFrame; });
    // Runs after the erase above, which still needs the old beganThisFrame. A click pressed and
    // released within frame 1 is Began there, survives the erase in frame 2 and is reported Ended,
    // and is erased in frame 3.
    for (Finger& f : fingers_) {
        f.previous = f.position;
        f.beganThisFrame = false;  // a deferred end is reported in this frame
    }

    // The finger a pointer holds down; one that is already lifted no longer counts.
    auto held = [this](int pointer) -> Finger* {
        for (Finger& f : fingers_)
            if (f.pointer == pointer && !f.ending) return &f;
        return nullptr;
    };
    for (const Raw& raw : pending_) {
        // Looked up anew for each event, because a push_back below may move the fingers in memory.
        Finger* f = held(raw.pointer);
        switch (raw.kind) {
            case Raw::Down: {
                if (f) {  // a second press without a release: the same finger moved
                    f->position = raw.position;
                    break;
                }
                int id = 0;
                // A finger that is ending still holds its id until it is erased. Down, Up, Down
                // from one pointer within a frame thus gives two fingers, with ids 0 and 1 if no
                // others are down.
                while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& g) { return g.id == id; }))
                    ++id;
                Finger finger;
                finger.pointer = raw.pointer;
                finger.id = id;
                finger.position = finger.previous = raw.position;
                finger.beganThisFrame = true;
                fingers_.push_back(finger);
                break;
            }
            case Raw::Move:
                // Moves of a pointer that is not down are dropped, so a hovering mouse makes no
                // touch. Several moves in a frame merge into one, and the last position wins.
                if (f) f->position = raw.position;
                break;
            case Raw::Up:
                if (f) {
                    f->position = raw.position;
                    // Only marked here: the finger must stay in the list for its end to be
                    // reported.
                    f->ending = true;
                }
                break;
            case Raw::Cancel:
                if (f) f->ending = f->canceled = true;
                break;
        }
    }
    pending_.clear();

    touches_.clear();
    for (const Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaPosition = f.beganThisFrame ? Vector2{0} : f.position - f.previous;
        if (f.beganThisFrame)
            t.phase = TouchPhase::Began;  // a release in the same frame is reported in the next
        else if (f.ending)
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        else
            t.phase = t.deltaPosition == Vector2{0} ? TouchPhase::Stationary : TouchPhase::Moved;
        touches_.push_back(t);
    }
    // By id, so a reused low id comes first as it would on a phone.
    std::sort(touches_.begin(), touches_.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
}

}  // namespace Engine
