/*
 * Opens SDL2 and SDL2_mixer at run time with dlopen and fills one static table of function
 * pointers for each library, looking every function up by name in the process's global scope.
 * sdl() and mixer() each run their opener once, so every later call returns the same table or the
 * same null without trying again. A library that will not open, or that lacks any listed function,
 * leaves its accessor null for the rest of the run.
 */
#include "sdl/sdl_library.h"

#include <dlfcn.h>

#include <cstdio>

namespace sdl {
namespace {

// The run-time names that Debian's libsdl2-2.0-0 and libsdl2-mixer-2.0-0 packages provide.
constexpr const char* sdl_name = "libSDL2-2.0.so.0";
constexpr const char* mixer_name = "libSDL2_mixer-2.0.so.0";

// `without`: what the program does without the library, for the message when it cannot be opened.
bool open(const char* library, const char* without) {
    // RTLD_GLOBAL adds the library's symbols to the global scope that resolve() searches, and
    // RTLD_NOW makes an unresolved dependency fail here rather than at a later call; the handle is
    // not kept, so the library stays open.
    if (dlopen(library, RTLD_NOW | RTLD_GLOBAL) != nullptr) return true;
    std::fprintf(stderr, "zendrathon: %s: %s\n", without, dlerror());
    return false;
}

template <typename Function> bool resolve(const char* library, const char* name, Function& function) {
    // RTLD_DEFAULT searches the loaded objects in load order, starting with the program, so a
    // definition loaded earlier is found before the library's own.
    function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    if (function == nullptr) std::fprintf(stderr, "zendrathon: %s is too old: it lacks %s\n", library, name);
    return function != nullptr;
}

const Sdl* open_sdl() {
    // Sound goes through SDL too.
    if (!open(sdl_name, "no sound and no gamepads")) return nullptr;
    // Static, so the returned pointer stays valid for the whole run; it is filled only here, and
    // its pointers start out null.
    static Sdl f;
    const auto r = [](const char* name, auto& function) { return resolve(sdl_name, name, function); };
    // The && chain stops at the first missing name, so only that name is reported and the table is
    // not handed out.
    const bool complete =
        r("SDL_SetHint", f.SetHint) && r("SDL_SetHintWithPriority", f.SetHintWithPriority) &&
        r("SDL_InitSubSystem", f.InitSubSystem) && r("SDL_QuitSubSystem", f.QuitSubSystem) &&
        r("SDL_GetCurrentAudioDriver", f.GetCurrentAudioDriver) && r("SDL_RWFromFP", f.RWFromFP) &&
        r("SDL_RWclose", f.RWclose) && r("SDL_GameControllerUpdate", f.GameControllerUpdate) &&
        r("SDL_PeepEvents", f.PeepEvents) &&
        r("SDL_JoystickGetDeviceInstanceID", f.JoystickGetDeviceInstanceID) &&
        r("SDL_GameControllerOpen", f.GameControllerOpen) &&
        r("SDL_GameControllerClose", f.GameControllerClose) &&
        r("SDL_GameControllerGetAttached", f.GameControllerGetAttached) &&
        r("SDL_GameControllerPath", f.GameControllerPath);
    return complete ? &f : nullptr;
}

const Mixer* open_mixer() {
    if (!open(mixer_name, "no sound")) return nullptr;
    static Mixer f;
    const auto r = [](const char* name, auto& function) { return resolve(mixer_name, name, function); };
    const bool complete = r("Mix_OpenAudio", f.OpenAudio) && r("Mix_CloseAudio", f.CloseAudio) &&
                          r("Mix_AllocateChannels", f.AllocateChannels) &&
                          r("Mix_LoadWAV_RW", f.LoadWAV_RW) && r("Mix_FreeChunk", f.FreeChunk) &&
                          r("Mix_PlayChannel", f.PlayChannel) && r("Mix_HaltChannel", f.HaltChannel) &&
                          r("Mix_QuerySpec", f.QuerySpec) && r("Mix_GroupAvailable", f.GroupAvailable) &&
                          r("Mix_RegisterEffect", f.RegisterEffect) && r("Mix_SetPostMix", f.SetPostMix);
    return complete ? &f : nullptr;
}

} // namespace

// RTLD_NOLOAD gives a handle only when the library is already in the process and loads nothing;
// dlclose then drops just the reference this call took.
bool sdl_loaded() {
    void* library = dlopen(sdl_name, RTLD_NOW | RTLD_NOLOAD);
    if (library != nullptr) dlclose(library);
    return library != nullptr;
}

const Sdl* sdl() {
    // A function-local static is initialised once, even when the first calls come from several
    // threads at once, so open_sdl runs at most once and its message goes out at most once.
    static const Sdl* const opened = open_sdl();
    return opened;
}

const Mixer* mixer() {
    static const Mixer* const opened = open_mixer();
    return opened;
}

} // namespace sdl
