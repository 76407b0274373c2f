#include "web/samples.h"

extern "C" {
// Sample numbers as core::Sample counts them: game over, got, miss, move, start.
void page_play_sample(int sample);
}

namespace web {

void WebAudioPlayer::play(core::Sample sample) {
    page_play_sample(static_cast<int>(sample));
}

} // namespace web
