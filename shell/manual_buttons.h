#pragma once
// The manual viewer's three buttons, drawn in code so they need no files: a pure blue face with a white
// mark inside a two-pixel bevel that is raised when released and sunken when pressed.

#include "lcd/element.h"

namespace shell {

inline constexpr int manual_button_width = 16;
inline constexpr int manual_button_height = 14;

enum class ManualMark { chevron_left, chevron_right, cross };

lcd::Picture manual_button_picture(ManualMark mark, bool pressed);

} // namespace shell
