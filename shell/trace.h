#pragma once
// A timing trace for the benchmarks, written only when ZENDRATHON_TRACE names a file. One line per event:
//   <monotonic ns> tick <timer> <interval ms> <due ms>   a timer fired that was due at <due ms>
//   <monotonic ns> key <X time ms> <Qt key>             a key press reached the program
//   <monotonic ns> repeat <X time ms> <Qt key>          a held key's repeated press reached the window that
//                                                       got its press
//   <monotonic ns> paint <window title>                 a window's repaint has been handed to the display
//   <monotonic ns> step <name>                         a step of the start-up ended (the first, "main", is
//                                                       when the program's own code began)
//   <monotonic ns> button <n> <what> <mode> <hero>      the unit's button n (0 GAME A ... 4 RIGHT) had a
//                                                       press that acted, a press it ignored as held
//                                                       (repeat) or a release, leaving that mode and hero
//   <monotonic ns> sample <name> <play>                 the unit asked for a sample (gameover, got, miss,
//                                                       move, start); <play> numbers the request
//   <monotonic ns> sound <play>                         the first non-silent frame of that request's sample
//                                                       left the mixer
//   <monotonic ns> output <rate> <frames>               the sound output mixes <frames> frames at <rate> Hz
//                                                       at a time
// The monotonic clock is CLOCK_MONOTONIC, which the X server also stamps its events with (in ms), so a key's
// X time and the paint that shows it can be compared. Unset, every call costs one test of a flag.

#include "sound/output_trace.h"

#include <QString>

#include <cstdint>
#include <string_view>

namespace shell::trace {

// Opens the trace file and starts watching the application's key presses and paints; call once, after the
// application object is made.
void start();
// Marks the end of a start-up step.
void step(std::string_view name);
bool on();
void tick(std::string_view timer, int interval_ms, std::int64_t due_ms);
void button(int button, std::string_view what, int mode, int hero_pos);
// The sound output's lines, for SoundSystem::trace_output; null while the trace is off.
sound::OutputTrace* output_trace();

} // namespace shell::trace
