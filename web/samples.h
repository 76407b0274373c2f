#pragma once
// The unit's five samples through Web Audio (js/samples.js): decoded once, each play a new source. Until
// the page has had a key press or a touch the browser allows no sound, and a page without Web Audio or
// with sound switched off plays nothing.

#include "core/ports.h"

namespace web {

class WebAudioPlayer final : public core::SamplePlayer {
  public:
    void play(core::Sample sample) override;
};

} // namespace web
