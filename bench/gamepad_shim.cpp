// A gamepad for measuring the running simulator, loaded into it with LD_PRELOAD by bench_measure. When the
// program starts SDL's game controllers, an SDL virtual pad is plugged in, as a pad already attached would
// be found. A thread of its own then works the pad's buttons by the lines written to the named pipe
// ZENDRATHON_BENCH_PAD names: "<button> <1 down | 0 up>", buttons numbered as SDL's game-controller
// buttons. Each change is stamped on CLOCK_MONOTONIC, just before the pad shows it, in the timing trace's
// line format ("<ns> pad <button> <0|1>") in the file ZENDRATHON_BENCH_PAD_LOG names.
//
// A pad plugged into the machine has a device file that reports each change; SDL gives a virtual pad
// none. This one gets a pipe in its place, named beside the command pipe, that the shim writes to after
// each change, as the kernel would.

#include <SDL.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

namespace {

SDL_JoystickID pad_id = -1;
std::string device_file;

std::int64_t monotonic_ns() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

void work_pad(SDL_Joystick* pad, int device, const char* commands, const char* log_name) {
    std::FILE* in = std::fopen(commands, "r");
    std::FILE* log = std::fopen(log_name, "w");
    if (!in || !log) return;
    std::setvbuf(log, nullptr, _IOLBF, 256);
    int button = 0, down = 0;
    while (std::fscanf(in, "%d %d", &button, &down) == 2) {
        std::fprintf(log, "%lld pad %d %d\n", static_cast<long long>(monotonic_ns()), button, down);
        SDL_JoystickSetVirtualButton(pad, button, static_cast<Uint8>(down));
        if (::write(device, "x", 1) != 1) return;
    }
}

void plug_in() {
    const char* commands = std::getenv("ZENDRATHON_BENCH_PAD");
    const char* log = std::getenv("ZENDRATHON_BENCH_PAD_LOG");
    if (!commands || !log) return;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.name = "Benchmark pad";
    SDL_Joystick* pad = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&desc));
    device_file = std::string(commands) + "-device";
    ::mkfifo(device_file.c_str(), 0600);
    // Open for reading too, so that opening waits for nobody and the program's end of it never ends.
    const int device = ::open(device_file.c_str(), O_RDWR | O_CLOEXEC);
    if (!pad || device < 0) return;
    pad_id = SDL_JoystickInstanceID(pad);
    std::thread(work_pad, pad, device, commands, log).detach();
}

} // namespace

extern "C" const char* SDL_GameControllerPath(SDL_GameController* controller) {
    static const auto real =
        reinterpret_cast<const char* (*)(SDL_GameController*)>(dlsym(RTLD_NEXT, "SDL_GameControllerPath"));
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == pad_id)
        return device_file.c_str();
    return real(controller);
}

extern "C" int SDL_InitSubSystem(Uint32 flags) {
    static const auto real = reinterpret_cast<int (*)(Uint32)>(dlsym(RTLD_NEXT, "SDL_InitSubSystem"));
    const int result = real(flags);
    if (result == 0 && (flags & SDL_INIT_GAMECONTROLLER) != 0) plug_in();
    return result;
}
