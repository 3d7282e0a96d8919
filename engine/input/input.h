#pragma once
// Fingers. A host reports raw pointer events; the input system turns them
// into touches once a frame, in the Input phase. A touch's id is the lowest
// free integer, and its began and ended come in separate frames however
// quick the click. A mouse is finger 0's pointer.
//
// The keyboard and the mouse wheel come the same way: the host reports typed
// text, editing keys and wheel turns between frames, and the input phase
// hands them to the frame in the order they came. Nothing here knows a
// platform's key codes.

#include <string>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/runtime.h"

namespace Engine {

/// Keys that edit text; printable characters arrive as text instead.
enum class Key { Text, Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// One keyboard event: typed text (UTF-8), or one editing key.
struct KeyInput {
    Key key = Key::Text;
    std::string text;  // for Key::Text only
};

/// A turn of the mouse wheel over a point: steps above 0 scroll up.
struct ScrollInput {
    Vector2 position{0};  // pixels from the lower left
    float steps = 0;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0};  // pixels from the lower left
    Vector2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

class InputSystem final : public System {
public:
    static InputSystem& Get();
    void Attach(Runtime& rt);
    void RunPhase(Phase phase) override;

    // From the host, at any time between frames; pointer is the host's own id.
    void PointerDown(int pointer, Vector2 position);
    void PointerMove(int pointer, Vector2 position);
    void PointerUp(int pointer, Vector2 position);
    void PointerCancel(int pointer);
    void TypeText(std::string utf8);
    void PressKey(Key key);
    void Scroll(Vector2 position, float steps);

    // For the game, during a frame; touches come in id order.
    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* FindTouch(int fingerId) const;
    /// This frame's keyboard events and wheel turns, in the order they came.
    const std::vector<KeyInput>& KeyInputs() const { return keys_; }
    const std::vector<ScrollInput>& Scrolls() const { return scrolls_; }

private:
    struct Raw {
        enum Kind { Down, Move, Up, Cancel } kind;
        int pointer;
        Vector2 position;
    };
    struct Finger {
        int pointer = -1;
        int id = 0;
        Vector2 position{0};
        Vector2 previous{0};
        bool beganThisFrame = false;
        bool ending = false;  // up seen; ends in the next frame if it began in this one
        bool canceled = false;
    };
    std::vector<Raw> pending_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::vector<KeyInput> pendingKeys_, keys_;
    std::vector<ScrollInput> pendingScrolls_, scrolls_;
};

}  // namespace Engine
