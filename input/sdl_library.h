#pragma once
// SDL2's game-controller functions, opened when the gamepads start instead of linked to the program, so
// that SDL costs the start-up nothing. The sound output opens SDL for itself; both get the one copy of SDL
// the process has. Each function is looked up in the program's global scope once SDL is open in it, so a
// definition that comes first there (a test's, a measuring shim's) stands in for SDL's own.

#include <SDL.h>

namespace input {

// The functions the gamepads call, by their names without the library's prefix.
struct Sdl {
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_GameControllerUpdate) GameControllerUpdate;
    decltype(&::SDL_PeepEvents) PeepEvents;
    decltype(&::SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID;
    decltype(&::SDL_GameControllerOpen) GameControllerOpen;
    decltype(&::SDL_GameControllerClose) GameControllerClose;
    decltype(&::SDL_GameControllerGetAttached) GameControllerGetAttached;
    decltype(&::SDL_GameControllerPath) GameControllerPath;
};

// Whether SDL is in the process already (the sound output opened it): its functions then cost nothing to
// open.
bool sdl_loaded();

// SDL's functions, opening it on the first call; null when it cannot be opened or is older than 2.24 (the
// reason went to standard error once), and the program then has no gamepads.
const Sdl* sdl();

} // namespace input
