#pragma once
// SDL2 and SDL2_mixer, opened when sound output first starts instead of linked to the program. With the
// decoders SDL_mixer brings they are some fifty shared libraries: loading them took a good share of every
// start-up, also of one that plays no sound.

#include <SDL.h>
#include <SDL_mixer.h>

namespace sound {

// The functions the program calls, by their names without the library's prefix.
struct Mixer {
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_SetHintWithPriority) SetHintWithPriority;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_GetCurrentAudioDriver) GetCurrentAudioDriver;
    decltype(&::SDL_RWFromFP) RWFromFP;
    decltype(&::SDL_RWclose) RWclose;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannel) PlayChannel;
    decltype(&::Mix_HaltChannel) HaltChannel;
};

// The libraries' functions, opened on the first call; null when they cannot be opened (the reason went to
// standard error once), and the game then runs silently.
const Mixer* mixer();

} // namespace sound
