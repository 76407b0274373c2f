#pragma once
// Gamepads for the tests and the benchmark: SDL's virtual joysticks, attached as game controllers, stand in
// for pads plugged into the machine, and named pipes for the device files such pads get. Header-only: the
// benchmark's gamepad is a library preloaded into the program, which links no static library.

#include <SDL.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <utility>

namespace test_support {

// A pad whose buttons are numbered as SDL's game-controller buttons and whose axes as its axes.
class VirtualPad {
  public:
    explicit VirtualPad(const char* name = "Virtual pad") {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        id_ = SDL_JoystickGetDeviceInstanceID(index);
        joystick_ = SDL_JoystickOpen(index);
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool ok() const { return joystick_ != nullptr; }
    SDL_JoystickID id() const { return id_; }
    void button(int button, bool down) { SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0); }
    void axis(int axis, int value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
    }
    // The left stick, across.
    void stick(int value) { axis(SDL_CONTROLLER_AXIS_LEFTX, value); }

    void unplug() {
        if (!joystick_) return;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
    }

  private:
    SDL_JoystickID id_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// A named pipe in the place of a pad's device file: written to where the kernel would report the pad's
// changes, and closed where the kernel would end the file of an unplugged pad.
class PadDeviceFile {
  public:
    explicit PadDeviceFile(std::string path) : path_(std::move(path)) {
        ::mkfifo(path_.c_str(), 0600);
        // Opened for reading too, so that opening it waits for nobody and the reader's end never ends.
        fd_ = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
    }
    ~PadDeviceFile() { end(); }
    PadDeviceFile(const PadDeviceFile&) = delete;
    PadDeviceFile& operator=(const PadDeviceFile&) = delete;

    bool ok() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    bool report() { return ::write(fd_, "x", 1) == 1; }
    void end() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    std::string path_;
    int fd_ = -1;
};

// SDL gives virtual pads no device file. The program asks SDL_GameControllerPath for a pad's; the test or
// the benchmark defines that function in front of SDL's and answers from here.
inline std::map<SDL_JoystickID, std::string> pad_device_files;

// The device file given to the pad of `controller`, or null.
inline const char* pad_device_file(SDL_GameController* controller) {
    const auto found =
        pad_device_files.find(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)));
    return found == pad_device_files.end() ? nullptr : found->second.c_str();
}

} // namespace test_support
