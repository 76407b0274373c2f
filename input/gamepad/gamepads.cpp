#include "input/gamepad/gamepads.h"

#include "input/gamepad/pad_probe.h"
#include "sdl/sdl_library.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace input {
namespace {

// The stick presses past half-way and lets go once back inside three-eighths, so a stick resting near the
// mark, where its reading wanders, does not press over and over.
constexpr int stick_press = 16384;
constexpr int stick_let_go = 12288;
// The stick's holder number, beside the pad's button numbers.
constexpr int stick_input = SDL_CONTROLLER_BUTTON_MAX;

std::optional<Button> button_for(int pad_button) {
    switch (pad_button) {
    case SDL_CONTROLLER_BUTTON_A:
        return Button::game_a;
    case SDL_CONTROLLER_BUTTON_B:
        return Button::game_b;
    case SDL_CONTROLLER_BUTTON_X:
    case SDL_CONTROLLER_BUTTON_Y:
    case SDL_CONTROLLER_BUTTON_BACK:
        return Button::time;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return Button::left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return Button::right;
    default:
        return std::nullopt;
    }
}

// -1 left, 0 inside the dead zone, 1 right, for a stick that was at `previous`.
int stick_direction(int previous, int value) {
    if (value <= -stick_press) return -1;
    if (value >= stick_press) return 1;
    const bool held_on = previous < 0 ? value <= -stick_let_go : value >= stick_let_go;
    return previous != 0 && held_on ? previous : 0;
}

Button stick_button(int direction) {
    return direction < 0 ? Button::left : Button::right;
}

} // namespace

Gamepads::Gamepads(ButtonActions& actions, std::function<bool()> may_press)
    : holds_(actions), may_press_(std::move(may_press)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { read(); });
}

Gamepads::~Gamepads() {
    for (const auto& [id, pad] : pads_)
        sdl_->GameControllerClose(pad.controller);
    if (sdl_) sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::start(const std::filesystem::path& devices) {
    if (started_) return;
    started_ = true;
    devices_ = devices;
    watch_ = std::make_unique<DeviceWatch>(devices, [this] { device_changed(); });
    if (sdl::sdl_loaded() || pad_device_present(devices)) start_sdl();
}

void Gamepads::device_changed() {
    if (!sdl_) {
        if (!pad_device_present(devices_)) return;
        start_sdl();
    }
    // SDL may learn of the device a moment after its file changed.
    since_device_change_.start();
    read();
}

void Gamepads::start_sdl() {
    if (sdl_tried_) return;
    sdl_tried_ = true;
    const sdl::Sdl* functions = sdl::sdl();
    if (!functions) return;
    // The program ends in its own ways; SDL leaves its signals alone.
    functions->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Buttons by their place on the pad, not by their label: the south button is GAME A on every pad.
    functions->SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Every pad through the kernel's input devices, whose files report changes only. SDL's own drivers
    // for some pads read the raw reports instead, which those pads send hundreds of times a second.
    functions->SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    if (functions->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    sdl_ = functions;
    read();
}

void Gamepads::wake() {
    for (auto& [id, pad] : pads_)
        pad.file->watch(false);
    timer_.start(0);
}

void Gamepads::read() {
    if (!sdl_) return;
    bool news = false;
    for (auto& [id, pad] : pads_)
        news = pad.file->drain() || news;
    sdl_->GameControllerUpdate();
    std::array<SDL_Event, 32> events{};
    int count = 0;
    while ((count = sdl_->PeepEvents(events.data(), static_cast<int>(events.size()), SDL_GETEVENT,
                                     SDL_JOYAXISMOTION, SDL_CONTROLLERSENSORUPDATE)) > 0) {
        for (const SDL_Event& event : std::span(events.data(), static_cast<std::size_t>(count))) {
            switch (event.type) {
            case SDL_CONTROLLERDEVICEADDED:
                open(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                close(event.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                handle_button(event.cbutton.which, event.cbutton.button,
                              event.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                    handle_stick(event.caxis.which, event.caxis.value);
                break;
            default:
                break;
            }
        }
    }
    schedule(news);
}

void Gamepads::open(int device_index) {
    const SDL_JoystickID id = sdl_->JoystickGetDeviceInstanceID(device_index);
    if (id < 0 || pads_.contains(id)) return;
    SDL_GameController* controller = sdl_->GameControllerOpen(device_index);
    if (!controller) return;
    Pad& pad = pads_[id];
    pad.controller = controller;
    pad.file = std::make_unique<PadFile>(sdl_->GameControllerPath(controller), [this] { wake(); });
}

void Gamepads::close(std::int32_t pad) {
    const auto found = pads_.find(pad);
    if (found == pads_.end()) return;
    holds_.drop_pad(pad);
    sdl_->GameControllerClose(found->second.controller);
    pads_.erase(found);
}

void Gamepads::handle_button(std::int32_t pad, int button, bool down) {
    const auto found = pads_.find(pad);
    // A pad being unplugged lets go of everything first, in SDL: releases that never came from the pad.
    if (found == pads_.end() || !sdl_->GameControllerGetAttached(found->second.controller)) return;
    const auto unit_button = button_for(button);
    if (!unit_button) return;
    const GamepadHolds::Holder holder{pad, button};
    if (!down)
        holds_.up(*unit_button, holder);
    else if (may_press_())
        holds_.down(*unit_button, holder);
}

void Gamepads::handle_stick(std::int32_t pad, int value) {
    const auto found = pads_.find(pad);
    if (found == pads_.end() || !sdl_->GameControllerGetAttached(found->second.controller)) return;
    int& stick = found->second.stick;
    const int direction = stick_direction(stick, value);
    if (direction == stick) return;
    const GamepadHolds::Holder holder{pad, stick_input};
    if (stick != 0) holds_.up(stick_button(stick), holder);
    stick = direction;
    if (direction != 0 && may_press_()) holds_.down(stick_button(direction), holder);
}

void Gamepads::schedule(bool news) {
    const bool unwatched =
        std::ranges::any_of(pads_, [](const auto& entry) { return !entry.second.file->is_open(); });
    const bool looking = since_device_change_.isValid() && !since_device_change_.hasExpired(look_span_ms);
    const int interval = unwatched || news ? read_interval_ms : looking ? look_interval_ms : 0;
    // While the pads are read at their pace anyway, their news need not wake the program.
    for (auto& [id, pad] : pads_)
        pad.file->watch(interval != read_interval_ms);
    if (interval == 0)
        timer_.stop();
    else if (!timer_.isActive() || timer_.interval() != interval)
        timer_.start(interval);
}

} // namespace input
