/*
 * Opens the first controller that can rumble, once at construction, and holds it until
 * destruction.
 */
#include "host/haptics.h"

#include <SDL.h>

#include <algorithm>

namespace Host {

Haptics::Haptics() {
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) return;
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (c && SDL_GameControllerHasRumble(c))
            controller_ = c;
        else if (c)
            SDL_GameControllerClose(c);
    }
}

Haptics::~Haptics() {
    if (controller_) SDL_GameControllerClose(controller_);
    // Balances only an initialisation that succeeded, and comes after the controller is closed.
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Haptics::Rumble(float strength, int milliseconds) {
    if (!controller_ || milliseconds <= 0) return;
    // Clamping first keeps the product within 16 bits: 0.5 gives 32767, and 2.0 counts as 1.0.
    auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
    SDL_GameControllerRumble(controller_, level, level, static_cast<Uint32>(milliseconds));
}

}  // namespace Host
