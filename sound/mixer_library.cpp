/*
 * Loads the mixer library at run time and fills one static Mixer table with its functions, looked
 * up by name. open_mixer resolves every entry and hands back the table only when all were found;
 * otherwise it prints why to standard error, unloads the library and returns null. mixer() keeps
 * that first outcome, so the library is opened, and a failure reported, at most once.
 */
#include "sound/mixer_library.h"

#include <dlfcn.h>

#include <cstdio>

namespace sound {
namespace {

// The library's run-time name, which Debian's libsdl2-mixer-2.0-0 package provides; it brings SDL2 itself.
constexpr const char* library_name = "libSDL2_mixer-2.0.so.0";

// A name the library does not export leaves the member null and returns false.
template <typename Function> bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const Mixer* open_mixer() {
    static Mixer functions;
    void* library = dlopen(library_name, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "zendrathon: no sound: %s\n", dlerror());
        return nullptr;
    }
    Mixer& f = functions;
    const bool complete =
        resolve(library, "SDL_SetHint", f.SetHint) &&
        resolve(library, "SDL_SetHintWithPriority", f.SetHintWithPriority) &&
        resolve(library, "SDL_InitSubSystem", f.InitSubSystem) &&
        resolve(library, "SDL_QuitSubSystem", f.QuitSubSystem) &&
        resolve(library, "SDL_GetCurrentAudioDriver", f.GetCurrentAudioDriver) &&
        resolve(library, "SDL_RWFromFP", f.RWFromFP) && resolve(library, "SDL_RWclose", f.RWclose) &&
        resolve(library, "Mix_OpenAudio", f.OpenAudio) && resolve(library, "Mix_CloseAudio", f.CloseAudio) &&
        resolve(library, "Mix_AllocateChannels", f.AllocateChannels) &&
        resolve(library, "Mix_LoadWAV_RW", f.LoadWAV_RW) && resolve(library, "Mix_FreeChunk", f.FreeChunk) &&
        resolve(library, "Mix_PlayChannel", f.PlayChannel) &&
        resolve(library, "Mix_HaltChannel", f.HaltChannel);
    if (!complete) {
        std::fprintf(stderr, "zendrathon: no sound: %s is too old\n", library_name);
        dlclose(library);
        return nullptr;
    }
    // Never closed: SDL's threads and handlers live in it until the program ends.
    return &functions;
}

} // namespace

const Mixer* mixer() {
    // Initialised once, thread-safely, on the first call; later calls return that same pointer or
    // null without retrying.
    static const Mixer* const opened = open_mixer();
    return opened;
}

} // namespace sound
