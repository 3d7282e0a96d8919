#pragma once
// Haptics: short rumbles on the first device that has a motor, such as a
// game controller. With none, a rumble does nothing.

struct _SDL_GameController;

namespace Host {

class Haptics {
public:
    Haptics();
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    bool Available() const { return controller_ != nullptr; }
    /// strength from 0 to 1.
    void Rumble(float strength, int milliseconds);

private:
    _SDL_GameController* controller_ = nullptr;
    bool started_ = false;
};

}  // namespace Host
