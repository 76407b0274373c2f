#include "sound/output_tap.h"

#include "sdl/sdl_library.h"

#include <ctime>

namespace sound {

namespace {

std::int64_t monotonic_ns() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

} // namespace

OutputTap::OutputTap(const sdl::Mixer& mixer, OutputTrace& trace) : mixer_(mixer), trace_(trace) {
    Uint16 format = 0;
    mixer_.QuerySpec(&rate_, &format, &channels_);
    channel_count_ = mixer_.AllocateChannels(-1);
    watches_ = std::make_unique<Watch[]>(static_cast<std::size_t>(channel_count_));
    mixer_.SetPostMix(buffer_mixed, this);
}

OutputTap::~OutputTap() {
    mixer_.SetPostMix(nullptr, nullptr);
}

void OutputTap::play(core::Sample sample, Mix_Chunk* chunk) {
    const std::int64_t asked = monotonic_ns();
    const long play = ++plays_;
    const int channel = mixer_.GroupAvailable(-1);
    if (channel >= 0 && channel < channel_count_) {
        // Registering takes the mixer's lock: a buffer that was being mixed when the channel was found free
        // has been handed on, with its report of the channel's last play, before the channel's watch changes.
        if (mixer_.RegisterEffect(channel, channel_mixed, channel_done, this) != 0) {
            Watch& watch = watches_[static_cast<std::size_t>(channel)];
            watch.play = play;
            watch.frame = -1;
            watch.watching = true;
        }
        mixer_.PlayChannel(channel, chunk, 0);
    }
    trace_.asked(sample, play, asked);
}

// A playing channel's part of the buffer being mixed, before the mixer adds it in. A sample that starts
// (and every later part of it) begins at the buffer's first frame.
void OutputTap::channel_mixed(int channel, void* stream, int length, void* tap) {
    const OutputTap& self = *static_cast<const OutputTap*>(tap);
    Watch& watch = self.watches_[static_cast<std::size_t>(channel)];
    if (!watch.watching) return;
    // The output's format is 16-bit: SDL_mixer opens it so and converts every sample to it when loading.
    const auto* values = static_cast<const std::int16_t*>(stream);
    const int count = length / static_cast<int>(sizeof(std::int16_t));
    for (int i = 0; i < count; ++i) {
        if (values[i] != 0) {
            watch.frame = i / self.channels_;
            watch.watching = false;
            return;
        }
    }
}

// The channel's play ended or was halted; SDL_mixer drops its effects.
void OutputTap::channel_done(int channel, void* tap) {
    static_cast<OutputTap*>(tap)->watches_[static_cast<std::size_t>(channel)].watching = false;
}

void OutputTap::buffer_mixed(void* tap, std::uint8_t*, int length) {
    OutputTap& self = *static_cast<OutputTap*>(tap);
    const std::int64_t now = monotonic_ns();
    if (!self.output_told_) {
        self.output_told_ = true;
        self.trace_.output(self.rate_, length / (self.channels_ * static_cast<int>(sizeof(std::int16_t))));
    }
    for (int c = 0; c < self.channel_count_; ++c) {
        Watch& watch = self.watches_[static_cast<std::size_t>(c)];
        const int frame = watch.frame;
        if (frame < 0) continue;
        watch.frame = -1;
        self.trace_.sounded(watch.play, now + std::int64_t{frame} * 1'000'000'000 / self.rate_);
    }
}

} // namespace sound
