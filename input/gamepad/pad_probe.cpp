/*
 * Walks the folder's event files, opens each one the user may read, asks the kernel for its key
 * bitmap, and answers true at the first device that has any button from BTN_JOYSTICK through
 * BTN_THUMBR.
 */
#include "input/gamepad/pad_probe.h"

#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <system_error>

namespace input {
namespace {

// Key k is bit k % bits_per_word of word k / bits_per_word: with 64-bit words, key 300 is bit 44
// of word 4.
constexpr int bits_per_word = sizeof(unsigned long) * CHAR_BIT;

// The buttons of joysticks (BTN_TRIGGER ...) and of gamepads (BTN_SOUTH ... BTN_THUMBR).
bool has_pad_buttons(int fd) {
    // KEY_MAX / bits_per_word + 1 words hold a bit for every key code from 0 to KEY_MAX.
    std::array<unsigned long, KEY_MAX / bits_per_word + 1> keys{};
    if (ioctl(fd, EVIOCGBIT(EV_KEY, sizeof(keys)), keys.data()) < 0) return false;
    for (int key = BTN_JOYSTICK; key <= BTN_THUMBR; ++key)
        if (keys[key / bits_per_word] & (1UL << (key % bits_per_word))) return true;
    return false;
}

} // namespace

bool pad_device_present(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code overloads end the walk on an unreadable folder or a failed step instead of
    // throwing.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& file = it->path();
        if (!file.filename().string().starts_with("event")) continue;
        const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        // A file the user may not open is skipped, not counted as a pad.
        if (fd < 0) continue;
        const bool pad = has_pad_buttons(fd);
        ::close(fd);
        if (pad) return true;
    }
    return false;
}

} // namespace input
