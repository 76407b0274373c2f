#pragma once
// What the main window should show: skin 1 of the program folder applied to a unit of our own, brought to
// a state by calling its button actions, and composed through the window's own code.

#include "core/unit.h"
#include "frame/screen_frame.h"

#include <QImage>

#include <functional>

namespace desktop {

// `act` works the unit after its start; the clock shows 12:00 (no test compares a clock face).
QImage expected_frame(bool fullscreen, const std::function<void(core::Unit&)>& act);

// Where an element lies in the main window, in its pixels.
QRect element_rect(bool fullscreen, lcd::ElementId id);

// Pixels of `shot` at `at` that differ from `frame`; see-through pixels must show `underlay`.
int differing_pixels(const QImage& shot, const QImage& frame, QPoint at, QRgb underlay);

} // namespace desktop
