#pragma once
// SDL2 and SDL2_mixer, opened when the program first needs them instead of linked to it, so that they cost
// a start-up that needs neither nothing: with the decoders SDL_mixer brings they are some fifty shared
// libraries. The sound output opens SDL_mixer (and with it SDL), the gamepads SDL alone; both get the one
// copy of SDL the process has.
//
// Both are opened into the program's global scope and never closed, and each function is looked up there,
// as the dynamic linker would for a linked program: a definition that comes first (a test's, a measuring
// shim's loaded with LD_PRELOAD) stands in for the library's own.

#include <SDL.h>
#include <SDL_mixer.h>

namespace sdl {

// The SDL functions the program calls, by their names without the library's prefix.
struct Sdl {
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_SetHintWithPriority) SetHintWithPriority;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_GetCurrentAudioDriver) GetCurrentAudioDriver;
    decltype(&::SDL_RWFromFP) RWFromFP;
    decltype(&::SDL_RWclose) RWclose;
    decltype(&::SDL_GameControllerUpdate) GameControllerUpdate;
    decltype(&::SDL_PeepEvents) PeepEvents;
    decltype(&::SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID;
    decltype(&::SDL_GameControllerOpen) GameControllerOpen;
    decltype(&::SDL_GameControllerClose) GameControllerClose;
    decltype(&::SDL_GameControllerGetAttached) GameControllerGetAttached;
    decltype(&::SDL_GameControllerPath) GameControllerPath;
};

// The SDL_mixer functions the program calls, likewise.
struct Mixer {
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannel) PlayChannel;
    decltype(&::Mix_HaltChannel) HaltChannel;
    // For the timing trace's watch on the mixer (sound/output_tap.h).
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_GroupAvailable) GroupAvailable;
    decltype(&::Mix_RegisterEffect) RegisterEffect;
    decltype(&::Mix_SetPostMix) SetPostMix;
};

// Whether SDL is in the process already: opening it then costs nothing.
bool sdl_loaded();

// The libraries' functions, each library opened on the first call. Null when it cannot be opened or lacks a
// function (older than SDL 2.24 or SDL_mixer 2.6); the reason went to standard error once.
const Sdl* sdl();
const Mixer* mixer();

} // namespace sdl
