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

#include "tests/support/virtual_pad.h"

#include <SDL.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <thread>

namespace {

std::int64_t monotonic_ns() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

void work_pad(test_support::VirtualPad& pad, test_support::PadDeviceFile& device, const char* commands,
              const char* log_name) {
    std::FILE* in = std::fopen(commands, "r");
    std::FILE* log = std::fopen(log_name, "w");
    if (!in || !log) return;
    std::setvbuf(log, nullptr, _IOLBF, 256);
    int button = 0, down = 0;
    while (std::fscanf(in, "%d %d", &button, &down) == 2) {
        std::fprintf(log, "%lld pad %d %d\n", static_cast<long long>(monotonic_ns()), button, down);
        pad.button(button, down != 0);
        if (!device.report()) return;
    }
}

void plug_in() {
    const char* commands = std::getenv("ZENDRATHON_BENCH_PAD");
    const char* log = std::getenv("ZENDRATHON_BENCH_PAD_LOG");
    if (!commands || !log) return;
    // Both last as long as the program: its SDL may look at the pad until the very end.
    auto* pad = new test_support::VirtualPad("Benchmark pad");
    auto* device = new test_support::PadDeviceFile(std::string(commands) + "-device");
    if (!pad->ok() || !device->ok()) return;
    test_support::pad_device_files[pad->id()] = device->path();
    std::thread(work_pad, std::ref(*pad), std::ref(*device), commands, log).detach();
}

} // namespace

extern "C" const char* SDL_GameControllerPath(SDL_GameController* controller) {
    static const auto real =
        reinterpret_cast<const char* (*)(SDL_GameController*)>(dlsym(RTLD_NEXT, "SDL_GameControllerPath"));
    if (const char* file = test_support::pad_device_file(controller)) return file;
    return real(controller);
}

extern "C" int SDL_InitSubSystem(Uint32 flags) {
    static const auto real = reinterpret_cast<int (*)(Uint32)>(dlsym(RTLD_NEXT, "SDL_InitSubSystem"));
    const int result = real(flags);
    if (result == 0 && (flags & SDL_INIT_GAMECONTROLLER) != 0) plug_in();
    return result;
}
