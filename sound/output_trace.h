#pragma once
// What the sound output tells the program's timing trace: when the unit asked for a sample, and when the
// first sounding frame of that play left the mixer. A SoundSystem is given one only while the trace is on.

#include "core/ports.h"

#include <cstdint>

namespace sound {

class OutputTrace {
  public:
    virtual ~OutputTrace() = default;
    // Once, from the first mixed buffer: the output mixes `frames` frames at `rate` Hz at a time.
    virtual void output(int rate, int frames) = 0;
    // The unit asked for `sample` at `ns` (CLOCK_MONOTONIC); `play` numbers the request, and a later
    // sounded() names it. Called once the sample has started, so that writing it down delays nothing.
    virtual void asked(core::Sample sample, long play, std::int64_t ns) = 0;
    // The first non-silent frame of `play` left the mixer at `ns`. Called on SDL's audio thread, like
    // output(); a play with no free channel, or silent throughout, is never reported.
    virtual void sounded(long play, std::int64_t ns) = 0;
};

} // namespace sound
