#include "sound/alsa_messages.h"

#include <dlfcn.h>

namespace sound {
namespace {

using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                              ...);
using SetErrorHandler = int (*)(ErrorHandler);

void drop_message(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void quiet_alsa_messages() {
    // SDL loads ALSA only when it tries that driver. Loading the same library first, and keeping it loaded,
    // puts the handler into the one copy SDL will use; the program itself needs no ALSA to build or run.
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return;
    const auto set_handler = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
    if (set_handler != nullptr) set_handler(drop_message);
}

} // namespace sound
