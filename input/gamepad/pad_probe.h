#pragma once
// Whether a folder of device files (/dev/input) holds a device the user may read that has a gamepad's or a
// joystick's buttons: the sign that SDL's game controllers are worth starting. It asks the kernel, not
// SDL, so that a machine without a pad need not load SDL at all.

#include <filesystem>

namespace input {

bool pad_device_present(const std::filesystem::path& folder);

} // namespace input
