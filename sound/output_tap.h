#pragma once
// The mixer watched for the timing trace. Each sample started through the tap gets an effect on its channel
// that finds the sample's first non-silent frame as SDL_mixer mixes it, and the mixer's post-mix hook, which
// runs as the mixed buffer is handed to the device, reports the moment that frame leaves: now, plus its place
// in the buffer at the output rate. Made only while the trace is on; without it a play costs what it did.

#include "sound/output_trace.h"

#include <atomic>
#include <cstdint>
#include <memory>

struct Mix_Chunk;

namespace sdl {
struct Mixer;
} // namespace sdl

namespace sound {

class OutputTap {
  public:
    // Hooks the mixer's post-mix. The output must be open, with its channels allocated.
    OutputTap(const sdl::Mixer& mixer, OutputTrace& trace);
    // Unhooks it. Nothing started through the tap may still play: freeing the samples halts them.
    ~OutputTap();
    OutputTap(const OutputTap&) = delete;
    OutputTap& operator=(const OutputTap&) = delete;

    // Starts `chunk` once on the first free channel, as Mix_PlayChannel(-1, chunk, 0) does, then tells the
    // trace of the request.
    void play(core::Sample sample, Mix_Chunk* chunk);

  private:
    // One per mixer channel. Written by the main thread while the channel is free, read and written by
    // the audio thread while it plays.
    struct Watch {
        std::atomic<long> play{0};
        std::atomic<bool> watching{false};
        // Where in the buffer being mixed the play's first non-silent frame lies; -1 until it is found.
        std::atomic<int> frame{-1};
    };

    // SDL_mixer's callbacks, on the audio thread.
    static void channel_mixed(int channel, void* stream, int length, void* tap);
    static void channel_done(int channel, void* tap);
    static void buffer_mixed(void* tap, std::uint8_t* stream, int length);

    const sdl::Mixer& mixer_;
    OutputTrace& trace_;
    int rate_ = 0;
    int channels_ = 0;
    int channel_count_ = 0;
    std::unique_ptr<Watch[]> watches_;
    long plays_ = 0;
    bool output_told_ = false;
};

} // namespace sound
