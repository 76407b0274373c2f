/*
 * SDL2 is loaded at run time with dlopen, and a table of function pointers is filled by looking up
 * each name in the global scope. sdl() opens it on its first call and keeps the result in a
 * function-local static, null included. Any failure is therefore reported to standard error once,
 * and later calls return the same pointer or null. sdl_loaded() only checks whether the library is
 * already mapped, without loading it.
 */
#include "input/sdl_library.h"

#include <dlfcn.h>

#include <cstdio>

namespace input {
namespace {

// The library's run-time name, which Debian's libsdl2-2.0-0 package provides.
constexpr const char* library_name = "libSDL2-2.0.so.0";

// A missing symbol leaves a null pointer, and the null is how the caller tells that the lookup
// failed.
template <typename Function> bool resolve(const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    return function != nullptr;
}

const Sdl* open_sdl() {
    static Sdl functions;
    // Never closed: SDL's state lives in it until the program ends.
    if (dlopen(library_name, RTLD_NOW | RTLD_GLOBAL) == nullptr) {
        std::fprintf(stderr, "zendrathon: no gamepads: %s\n", dlerror());
        return nullptr;
    }
    Sdl& f = functions;
    // The && chain stops at the first missing symbol. Any gap is reported as a too-old library,
    // and the pointers after it stay unset.
    const bool complete = resolve("SDL_SetHint", f.SetHint) &&
                          resolve("SDL_InitSubSystem", f.InitSubSystem) &&
                          resolve("SDL_QuitSubSystem", f.QuitSubSystem) &&
                          resolve("SDL_GameControllerUpdate", f.GameControllerUpdate) &&
                          resolve("SDL_PeepEvents", f.PeepEvents) &&
                          resolve("SDL_JoystickGetDeviceInstanceID", f.JoystickGetDeviceInstanceID) &&
                          resolve("SDL_GameControllerOpen", f.GameControllerOpen) &&
                          resolve("SDL_GameControllerClose", f.GameControllerClose) &&
                          resolve("SDL_GameControllerGetAttached", f.GameControllerGetAttached) &&
                          resolve("SDL_GameControllerPath", f.GameControllerPath);
    if (!complete) {
        std::fprintf(stderr, "zendrathon: no gamepads: %s is too old\n", library_name);
        return nullptr;
    }
    return &functions;
}

} // namespace

bool sdl_loaded() {
    // With RTLD_NOLOAD a handle comes back only when the library is already mapped. The dlclose
    // drops the extra reference that this call took.
    void* library = dlopen(library_name, RTLD_NOW | RTLD_NOLOAD);
    if (library != nullptr) dlclose(library);
    return library != nullptr;
}

const Sdl* sdl() {
    static const Sdl* const opened = open_sdl();
    return opened;
}

} // namespace input
